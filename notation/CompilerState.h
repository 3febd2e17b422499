#pragma once
// Values the compile pass and the phrase compiler keep between phrases and between compiles.
#include <cstdint>

namespace swarodi {

// Hundredths of a second: ten times the longest a typed directive holds, the slowest ramp.
constexpr double kLongestPracticeTempo = 1000;

struct CompilerState {
  int16_t tempoUnits = 512;       // 16 x the tempo box value
  int16_t speedFactor = 1;        // reset by each compile, kept across its phrases
  int16_t approachGlide = 0;      // 0 none, 1 from above (backslash), 2 from below ("/")
  int16_t digitCode = 0;          // 100 x the last tone digit, added to the next tone word
  bool melamDirectiveSeen = false;
  bool tempoDirectiveSeen = false;
  bool stopRequested = false;
  int32_t playTextStart = 0;      // editor position of the play text's first character
  int16_t blockDurationLimit = 400;
  // The text is a practice track the program built: its tempo directives hold whatever a ramp
  // asks for, decimals included, up to kLongestPracticeTempo; typed texts keep 1..100.
  bool practiceTrack = false;
};

}  // namespace swarodi
