#pragma once
// The words a take's verdicts are shown in: the share of notes in each class and a line for
// each place that went wrong.
#include <array>
#include <string>
#include <string_view>

#include "sound/practice/TakeScore.h"

namespace swarodi {

constexpr std::array<Verdict, 5> kAllVerdicts = {Verdict::Good, Verdict::Fair, Verdict::Off, Verdict::Octave,
                                                 Verdict::Missing};

// Whole per cents of the notes in each class, by Verdict; they add up to 100 when there are notes.
std::array<int, 5> verdictShares(const TakeScore& score);

// "Good 80 %, Fair 20 %, Off 0 %, Octave 0 %, Missing 0 %"
std::string sharesCaption(const TakeScore& score);

// "Good", "Fair", ...
const char* verdictCaption(Verdict verdict);

// What was wrong with a note, as a teacher would say it: "ga at 0.64 s: 316 cents sharp, 12 ms early".
std::string placeCaption(const NoteVerdict& verdict, std::string_view written);

// The thresholds make sense only when the fair class is no tighter than the good one.
bool thresholdsInOrder(const ScoreThresholds& thresholds);

}  // namespace swarodi
