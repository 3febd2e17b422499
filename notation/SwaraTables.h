#pragma once
// The swara names the compiler recognises (index = note position of the frequency table) and
// the swara each stands for (0 Sa .. 6 Ni, the index into SwaraVariants).
#include <cstdint>
#include <string>
#include <vector>

namespace swarodi {

struct SwaraTables {
  std::vector<std::string> swaraNames;   // 28 entries
  std::vector<int16_t> swaraNumbers;     // 28 entries
};

const SwaraTables& swaraTables();

// The index of the first name whose two letters are letter and vowel (an upper-case letter
// takes either case of vowel), or -1.
int findSwaraName(char letter, char vowel);

enum class SwaraOctave { Lower, Middle, Upper };
SwaraOctave swaraOctave(int nameIndex);

}  // namespace swarodi
