/*
 * Turns pitches into drawing coordinates for a lane that scrolls with the piece. Hertz become
 * cents from Sa, and setExpected fixes the vertical range from the expected contour, which yOf
 * then uses for notes, sung points and swara lines alike. The horizontal view follows position_,
 * so the paths are rebuilt for the current moment instead of being kept. Both contours must be in
 * ascending time, since the view is cut out of them by binary search.
 */
#include "sound/practice/PitchLaneModel.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

namespace {
// Room above and below the piece's highest and lowest notes, for a voice a little off.
constexpr double kMarginCents = 200.0;
constexpr double kNarrowestCents = 700.0;
// Frames further apart than this were not one sung line.
constexpr double kLongestStepSeconds = 0.05;
// A leap wider than this from one frame to the next is a new note or a tracker's slip, never a
// line drawn across the lane.
constexpr double kWidestStepCents = 250.0;
// The table runs seven swaras to an octave, so column 7 is octave 1, swara 0.
constexpr int kMiddleSaPosition = 7;
constexpr int kOctaves = 3;
constexpr const char* kSwaraNames[] = {"sa", "ri", "ga", "ma", "pa", "da", "ni"};

std::string spelt(int swara, int octave) {
  std::string name = kSwaraNames[swara];
  if (octave == 0) name[1] = static_cast<char>(std::toupper(name[1]));
  if (octave == 2) name[0] = static_cast<char>(std::toupper(name[0]));
  return name;
}

bool broken(const ContourPoint& before, const ContourPoint& next) {
  return std::isnan(before.cents) || std::isnan(next.cents) || next.seconds - before.seconds > kLongestStepSeconds ||
         std::abs(next.cents - before.cents) > kWidestStepCents;
}
}  // namespace

// Cells are in tenths of a hertz, and so is the Sa they are divided by, so the unit cancels. A
// table without a middle Sa gives no lines, and an empty cell loses just its own line.
std::vector<SwaraLine> melamSwaraLines(const std::array<int16_t, 7>& variants, const FrequencyTable& table) {
  std::vector<SwaraLine> lines;
  const double sa = table.cell[0][kMiddleSaPosition];
  if (sa <= 0) return lines;
  for (int octave = 0; octave < kOctaves; ++octave)
    for (int swara = 0; swara < 7; ++swara) {
      const int variant = std::clamp<int>(variants[swara], 0, 3);
      const int32_t tenthsHz = table.cell[variant][octave * 7 + swara];
      if (tenthsHz > 0) lines.push_back({1200.0 * std::log2(tenthsHz / sa), spelt(swara, octave)});
    }
  return lines;
}

void PitchLaneModel::setSize(double width, double height) {
  width_ = std::max(1.0, width);
  height_ = std::max(1.0, height);
}

void PitchLaneModel::setExpected(const ExpectedPiece& piece, const std::vector<SwaraLine>& lines) {
  expected_ = piece;
  double low = INFINITY, high = -INFINITY;
  for (const ContourPoint& p : piece.contour)
    if (!std::isnan(p.cents)) {
      low = std::min(low, p.cents);
      high = std::max(high, p.cents);
    }
  // With no pitched point the bounds are still crossed infinities. Starting from 600 gives 400 to
  // 800, which the widening below brings to 250 to 950.
  if (low > high) low = high = 600.0;
  lowCents_ = low - kMarginCents;
  highCents_ = high + kMarginCents;
  if (const double short_ = kNarrowestCents - (highCents_ - lowCents_); short_ > 0) {
    lowCents_ -= short_ / 2;
    highCents_ += short_ / 2;
  }
  lines_.clear();
  for (const SwaraLine& line : lines)
    if (line.cents >= lowCents_ && line.cents <= highCents_) lines_.push_back(line);
}

// A point at or before the last held time is dropped, so overlapping batches cannot break the
// ascending order sungPaths searches by.
void PitchLaneModel::addSung(std::span<const ContourPoint> points) {
  for (const ContourPoint& p : points)
    if (sung_.empty() || p.seconds > sung_.back().seconds) sung_.push_back(p);
}

void PitchLaneModel::setSung(const PitchTrack& track, double saHz) {
  // Frames without a pitch stay in as NaN, so the curve breaks there instead of joining the notes
  // on either side.
  sung_.clear();
  for (size_t i = 0; i < track.hz.size(); ++i) {
    const double hz = track.hz[i];
    sung_.push_back({track.secondsOf(i), hz > 0.0 && saHz > 0.0 ? 1200.0 * std::log2(hz / saHz) : NAN});
  }
}

double PitchLaneModel::xOf(double seconds) const { return (seconds - firstSeconds()) / kSpanSeconds * width_; }

// Pixels count downwards, so the lowest cents land at height_ and the highest at 0.
double PitchLaneModel::yOf(double cents) const {
  return height_ - (cents - lowCents_) / (highCents_ - lowCents_) * height_;
}

std::vector<LanePath> PitchLaneModel::expectedPaths() const {
  std::vector<LanePath> paths;
  const std::vector<ContourPoint>& c = expected_.contour;
  const auto byTime = [](const ContourPoint& p, double s) { return p.seconds < s; };
  // From the last point before the view to the first after it, so the lines reach its edges.
  auto from = std::lower_bound(c.begin(), c.end(), firstSeconds(), byTime);
  if (from != c.begin()) --from;
  auto to = std::lower_bound(from, c.end(), firstSeconds() + kSpanSeconds, byTime);
  if (to != c.end()) ++to;
  for (auto p = from; p != to; ++p) {
    if (std::isnan(p->cents)) continue;
    const bool joined = p != from && !std::isnan((p - 1)->cents);
    if (!joined) paths.emplace_back();
    // A plain step gets a corner at the old pitch and the new time, so it is drawn level and then
    // upright, not as a slope.
    if (joined && isPlainStep(*(p - 1), *p)) paths.back().push_back({xOf(p->seconds), yOf((p - 1)->cents)});
    paths.back().push_back({xOf(p->seconds), yOf(p->cents)});
  }
  return paths;
}

std::vector<LanePath> PitchLaneModel::sungPaths() const {
  std::vector<LanePath> paths;
  const auto byTime = [](const ContourPoint& p, double s) { return p.seconds < s; };
  // Widened on both sides by the longest step that may be joined, so a line crossing the edge
  // keeps its outer point.
  auto from = std::lower_bound(sung_.begin(), sung_.end(), firstSeconds() - kLongestStepSeconds, byTime);
  const auto to = std::lower_bound(from, sung_.end(), firstSeconds() + kSpanSeconds + kLongestStepSeconds, byTime);
  for (auto p = from; p != to; ++p) {
    if (std::isnan(p->cents)) continue;
    if (p == from || broken(*(p - 1), *p)) paths.emplace_back();
    paths.back().push_back({xOf(p->seconds), yOf(p->cents)});
  }
  return paths;
}

// The remainder measures to the nearest whole octave, so 1199.5 cents gives -0.5 and still counts
// as Sa.
std::vector<PlacedLine> PitchLaneModel::lines() const {
  std::vector<PlacedLine> placed;
  for (const SwaraLine& line : lines_)
    placed.push_back({yOf(line.cents), line.label, std::abs(std::remainder(line.cents, 1200.0)) < 1.0});
  return placed;
}

}  // namespace swarodi
