#pragma once
// A passage drilled as a teacher drills it: repeated, each repeat a little faster (a tempo ramp
// in per cent of the piece's tempo), in first, second and third speed (the same swaras twice and
// four times as fast against the same thaalam), written out as one play text so that drone and
// thaalam run on through the repeats without a gap.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swarodi {

struct PracticeRamp {
  double startPercent = 70;
  double stepPercent = 5;     // added at each repeat
  double targetPercent = 100;  // the ramp stays there once reached
};

struct PracticePlan {
  int repeats = 1;
  PracticeRamp ramp;
  std::vector<int> speeds{1};  // each repeat plays the passage once in each, in this order
};

// One pass of the passage: a repeat in one speed.
struct PracticePass {
  int repeat = 0;  // 0-based
  double tempoPercent = 100;  // as heard: the ramp's while its written tempo rounds to it
  int speed = 1;
  int16_t tempoUnits = 512;   // the tempo its directive sets, 16 a hundredth of a second
  size_t textStart = 0;       // where it begins in the practice text
  double startSeconds = 0;    // when it begins, as the note count times the text, to the millisecond
};

// The practice text's tempo directives go past what a typed one holds: it is compiled with
// CompilerState::practiceTrack set.
struct PracticeTrack {
  std::string text;
  std::vector<PracticePass> passes;
};

// The practice text for `passage` at the piece's tempo (the tempo box value); nothing, with the
// reason in error, for a plan that cannot be played.
std::optional<PracticeTrack> buildPracticeTrack(std::string_view passage, double pieceTempo, const PracticePlan& plan,
                                                std::string& error);

// "FROM:TO" (character offsets of the text, as a selection gives them), "START:STEP:TARGET" (per
// cent) and "1,2,3", as the command line takes them; nothing when malformed or out of range.
struct TextRange {
  size_t from = 0;
  size_t to = 0;
};
std::optional<TextRange> parsePassage(std::string_view words, size_t textLength);
std::optional<PracticeRamp> parseRamp(std::string_view words);
std::optional<std::vector<int>> parseSpeeds(std::string_view words);

}  // namespace swarodi
