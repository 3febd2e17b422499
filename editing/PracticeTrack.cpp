#include "editing/PracticeTrack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/NumericText.h"
#include "notation/NoteCount.h"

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

// The tempo directive's value for a percentage of the piece's tempo: a faster tempo is a shorter
// note, and a directive holds 1..100.
int tempoValueFor(double pieceTempo, double percent) {
  return static_cast<int>(std::clamp<int64_t>(roundHalfEven(pieceTempo * 100.0 / percent), 1, 100));
}

// The passage `copies` times at `speed` (one bracket a speed above the first), each copy its own
// phrase, ending its block so that the next pass's tempo holds from its first beat.
std::string passText(std::string_view passage, int speed, int tempoValue) {
  const int brackets = speed - 1;
  const int copies = 1 << brackets;
  std::string text = "{t" + std::to_string(tempoValue) + "} " + std::string(brackets, '(');
  for (int copy = 0; copy < copies; ++copy) {
    text += passage;
    text += copy + 1 < copies ? " -\n" : "";
  }
  text += std::string(brackets, ')') + " |\n";
  return text;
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
  // The note count's own tempo is a whole number; every pass carries its own directive anyway.
  const auto countTempo = static_cast<int16_t>(std::clamp<int64_t>(roundHalfEven(pieceTempo), 1, 100));
  for (int repeat = 0; repeat < plan.repeats; ++repeat) {
    const double climbed = ramp.startPercent + repeat * ramp.stepPercent;
    const double percent = ramp.stepPercent >= 0 ? std::min(climbed, ramp.targetPercent)
                                                 : std::max(climbed, ramp.targetPercent);
    for (const int speed : plan.speeds) {
      PracticePass pass;
      pass.repeat = repeat;
      pass.tempoPercent = percent;
      pass.speed = speed;
      pass.tempoValue = tempoValueFor(pieceTempo, percent);
      pass.textStart = track.text.size();
      pass.startSeconds = std::round(countNotes(track.text, countTempo).playDuration * 1000.0) / 1000.0;
      track.text += passText(passage, speed, pass.tempoValue);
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
