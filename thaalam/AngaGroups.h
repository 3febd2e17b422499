#pragma once
// How the cells of one avartanam fall into angas, and what the hands do on each cell.
#include <cstdint>
#include <string>
#include <vector>

namespace swarodi {

enum class Anga { Laghu, Dhrutham, Anudhrutham, Single };

struct AngaGroup {
  Anga anga = Anga::Single;
  int firstCell = 0;
  int cellCount = 0;
};

// The angas of a thaalam structure (one digit a limb, as buildBeatPattern reads it); when they do
// not account for exactly cellCount cells (a cycle made some other way), one group of them all.
std::vector<AngaGroup> angaGroups(const std::string& structure, int laghuCount, int cellCount);

// What a cell shows: "X" a beat (clap), the finger count "2".."9" inside a laghu, "~" a wave,
// "." a silent step.
std::string aksharamAction(int32_t beatCode, const AngaGroup& group, int cell);

}  // namespace swarodi
