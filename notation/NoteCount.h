#pragma once
// Counts a text's length in plain-note units (aksharams) by simpler rules than the compiler,
// and how many seconds it plays, section by section with the tempo of each tempo directive.
#include <cstdint>
#include <string>
#include <string_view>

namespace swarodi {

struct NoteCountResult {
  float total = 0.0f;
  float playDuration = 0.0f;  // seconds
  std::string label;          // what lblAksh shows
};

// documentTempo: the tempo box value rounded, hundredths of a second per unit.
NoteCountResult countNotes(std::string_view text, int16_t documentTempo);

}  // namespace swarodi
