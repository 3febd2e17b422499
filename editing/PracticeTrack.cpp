#include "editing/PracticeTrack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/NumericText.h"
#include "notation/CompilerState.h"
#include "notation/NoteCount.h"
#include "notation/TextCompiler.h"

namespace swarodi {

namespace {
constexpr int kMaxRepeats = 1000;
constexpr double kLowestPercent = 10;
constexpr double kHighestPercent = 400;

std::optional<double> number(std::string_view word) {
  double value = 0;
  const auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failed != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> fields(std::string_view words, char separator) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t at = words.find(separator); at != std::string_view::npos; at = words.find(separator, start)) {
    out.push_back(words.substr(start, at - start));
    start = at + 1;
  }
  out.push_back(words.substr(start));
  return out;
}

// A percentage of the piece's tempo in the compiler's units (a faster tempo is a shorter note),
// a multiple of `grain` so that the notes of the fastest speed last whole units.
int16_t tempoUnitsFor(double pieceTempo, double percent, int grain) {
  const double grains = static_cast<double>(roundHalfEven(16 * pieceTempo * 100.0 / percent / grain));
  return static_cast<int16_t>(grain * std::clamp(grains, 1.0, 16 * kLongestPracticeTempo / grain));
}

// Two decimals bring the units back exactly: a sixteenth is off by at most 0.005.
std::string directiveNumber(int16_t tempoUnits) {
  const int64_t hundredthsOfUnits = roundHalfEven(tempoUnits * 100.0 / 16);
  const int64_t whole = hundredthsOfUnits / 100;
  const int64_t fraction = hundredthsOfUnits % 100;
  if (fraction == 0) return std::to_string(whole);
  return std::to_string(whole) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

// The passage `copies` times at `speed` (one bracket a speed above the first), each copy its own
// phrase, ending its block so that the next pass's tempo holds from its first beat.
std::string passNotes(std::string_view passage, int speed) {
  const int brackets = speed - 1;
  const int copies = 1 << brackets;
  std::string text = std::string(brackets, '(');
  for (int copy = 0; copy < copies; ++copy) {
    text += passage;
    text += copy + 1 < copies ? " -\n" : "";
  }
  text += std::string(brackets, ')') + " |\n";
  return text;
}

// Plain notes in the passage's longest phrase, at most: phrases end at the compiler's cut marks.
double longestPhraseNotes(std::string_view passage) {
  double longest = 0;
  size_t start = 0;
  while (start <= passage.size()) {
    const size_t end = std::min(passage.find_first_of("-|+$", start), passage.size());
    longest = std::max<double>(longest, countNotes(passage.substr(start, end - start), 1).total);
    start = end + 1;
  }
  return longest;
}

std::string percentWords(double percent) {
  return std::to_string(static_cast<int>(std::lround(percent)));
}
}  // namespace

std::optional<PracticeTrack> buildPracticeTrack(std::string_view passage, double pieceTempo, const PracticePlan& plan,
                                                std::string& error) {
  if (passage.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "The passage is empty";
    return std::nullopt;
  }
  if (plan.repeats < 1 || plan.repeats > kMaxRepeats) {
    error = "The passage repeats 1.." + std::to_string(kMaxRepeats) + " times";
    return std::nullopt;
  }
  const PracticeRamp& ramp = plan.ramp;
  for (const double percent : {ramp.startPercent, ramp.targetPercent})
    if (!(percent >= kLowestPercent && percent <= kHighestPercent)) {
      error = "A ramp's tempo is 10..400 per cent of the piece's";
      return std::nullopt;
    }
  if (!(std::abs(ramp.stepPercent) <= kHighestPercent)) {
    error = "A ramp's step is -400..400 per cent";
    return std::nullopt;
  }
  if (plan.speeds.empty() || std::any_of(plan.speeds.begin(), plan.speeds.end(), [](int s) { return s < 1 || s > 3; })) {
    error = "The speeds are 1, 2 and 3";
    return std::nullopt;
  }
  PracticeTrack track;
  const double longestPhrase = longestPhraseNotes(passage);
  const int grain = 1 << (*std::max_element(plan.speeds.begin(), plan.speeds.end()) - 1);
  double seconds = 0;
  for (int repeat = 0; repeat < plan.repeats; ++repeat) {
    const double climbed = ramp.startPercent + repeat * ramp.stepPercent;
    const double percent = ramp.stepPercent >= 0 ? std::min(climbed, ramp.targetPercent)
                                                 : std::max(climbed, ramp.targetPercent);
    for (const int speed : plan.speeds) {
      PracticePass pass;
      pass.repeat = repeat;
      pass.speed = speed;
      pass.tempoUnits = tempoUnitsFor(pieceTempo, percent, grain);
      const double hundredths = pass.tempoUnits / 16.0;
      // The ramp's own figure while the tempo written rounds to it; else the truth, to a tenth.
      const double heard = pieceTempo * 100.0 / hundredths;
      pass.tempoPercent = std::abs(heard - percent) < 0.5 ? percent : std::round(heard * 10.0) / 10.0;
      if (longestPhrase * 16 * hundredths / (1 << (speed - 1)) > kMaxPhraseDuration) {
        error = "At " + percentWords(percent) + " % of the tempo a phrase of the passage would be too long to " +
                "sound: start the ramp faster, or split the phrase with \"-\"";
        return std::nullopt;
      }
      pass.textStart = track.text.size();
      pass.startSeconds = std::round(seconds * 1000.0) / 1000.0;
      const std::string notes = passNotes(passage, speed);
      seconds += countNotes(notes, 1).total * hundredths / 100.0;
      track.text += "{t" + directiveNumber(pass.tempoUnits) + "} " + notes;
      track.passes.push_back(pass);
    }
  }
  return track;
}

std::optional<TextRange> parsePassage(std::string_view words, size_t textLength) {
  const std::vector<std::string_view> parts = fields(words, ':');
  if (parts.size() != 2) return std::nullopt;
  const auto from = number(parts[0]);
  const auto to = number(parts[1]);
  if (!from || !to || *from < 0 || *from != std::floor(*from) || *to != std::floor(*to) || *to <= *from ||
      *to > static_cast<double>(textLength))
    return std::nullopt;
  return TextRange{static_cast<size_t>(*from), static_cast<size_t>(*to)};
}

std::optional<PracticeRamp> parseRamp(std::string_view words) {
  const std::vector<std::string_view> parts = fields(words, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto start = number(parts[0]);
  const auto step = number(parts[1]);
  const auto target = number(parts[2]);
  if (!start || !step || !target) return std::nullopt;
  return PracticeRamp{*start, *step, *target};
}

std::optional<std::vector<int>> parseSpeeds(std::string_view words) {
  std::vector<int> speeds;
  for (const std::string_view part : fields(words, ',')) {
    const auto speed = number(part);
    if (!speed || (*speed != 1 && *speed != 2 && *speed != 3)) return std::nullopt;
    speeds.push_back(static_cast<int>(*speed));
  }
  return speeds;
}

}  // namespace swarodi
