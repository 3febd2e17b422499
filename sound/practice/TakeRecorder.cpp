#include "sound/practice/TakeRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sound/WaveOut.h"

namespace swarodi {

namespace {
constexpr size_t kReadChunk = 4096;
// A device hands its samples over in bursts, and the two clocks are read one after the other:
// the offset each poll sees is short by up to a burst. The largest over this span is the one.
constexpr double kOffsetSpanSeconds = 0.5;
// More than the bursts and the polls can account for: the piece stopped while the input went on.
constexpr double kOffsetJumpSeconds = 0.04;
// A piece clock that moved less than this share of the input's: paused, or held by a stall
// (the slowest play moves at half the input's pace).
constexpr double kStalledShare = 0.25;
// Frames this far from every anchor were heard while no piece sounded.
constexpr double kUnanchoredSeconds = 0.15;
constexpr double kNoPitch = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TakeRecorder::~TakeRecorder() {
  if (recording()) input_.close();
}

int TakeRecorder::start(const RecorderSettings& settings) {
  if (recording()) return device_result::kAllocated;
  settings_ = settings;
  // Told before the input opens, so nothing plays or records for a take that cannot be heard.
  trackingProblem_ = pitchTrackingProblem().value_or("");
  if (!trackingProblem_.empty()) return device_result::kError;
  const int opened = input_.open(settings.sampleRate);
  if (opened != device_result::kOk) return opened;
  tracker_ = std::make_unique<PitchTracker>(input_.sampleRate());
  heard_.clear();
  anchors_.clear();
  lastClock_.reset();
  sung_.clear();
  framesPlaced_ = 0;
  latency_ = input_.latencySeconds() + settings.extraDelaySeconds;
  return device_result::kOk;
}

void TakeRecorder::poll(const std::function<std::optional<double>()>& pieceClock) {
  if (!recording()) return;
  readInput();
  if (const std::optional<double> pieceSecondsNow = pieceClock()) {
    // A stand-in singer starts where the piece is, however late this poll came.
    if (anchors_.empty() && input_.pieceBegins(*pieceSecondsNow)) readInput();
    const double inputSeconds = static_cast<double>(heard_.size()) / input_.sampleRate();
    Anchor anchor{inputSeconds, *pieceSecondsNow, inputSeconds + latency_ - *pieceSecondsNow, 0};
    const bool stalled = lastClock_ && anchor.pieceSeconds - lastClock_->pieceSeconds <
                                           kStalledShare * (inputSeconds - lastClock_->inputSeconds);
    if (!anchors_.empty())
      anchor.run = anchors_.back().run + (anchor.offset > offsetAt(anchors_.size() - 1, false) + kOffsetJumpSeconds);
    if (!stalled) anchors_.push_back(anchor);
    lastClock_ = anchor;
  } else {
    lastClock_.reset();
  }
  placeNewFrames();
}

void TakeRecorder::readInput() {
  int16_t chunk[kReadChunk];
  const size_t before = heard_.size();
  for (size_t got; (got = input_.read(chunk)) > 0;) heard_.insert(heard_.end(), chunk, chunk + got);
  tracker_->feed(std::span<const int16_t>(heard_).subspan(before));
}

double TakeRecorder::offsetAt(size_t anchor, bool lookAhead) const {
  const Anchor& at = anchors_[anchor];
  double best = at.offset;
  for (size_t j = anchor; j-- > 0 && anchors_[j].run == at.run && at.inputSeconds - anchors_[j].inputSeconds < kOffsetSpanSeconds;)
    best = std::max(best, anchors_[j].offset);
  if (lookAhead)
    for (size_t j = anchor + 1;
         j < anchors_.size() && anchors_[j].run == at.run && anchors_[j].inputSeconds - at.inputSeconds < kOffsetSpanSeconds; ++j)
      best = std::max(best, anchors_[j].offset);
  return best;
}

std::optional<double> TakeRecorder::pieceSecondsOfInput(double inputSeconds) const {
  if (anchors_.empty()) return std::nullopt;
  const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), inputSeconds,
                                      [](double s, const Anchor& a) { return s < a.inputSeconds; });
  size_t nearest = static_cast<size_t>(after - anchors_.begin());
  if (nearest == anchors_.size() ||
      (nearest > 0 && inputSeconds - anchors_[nearest - 1].inputSeconds < after->inputSeconds - inputSeconds))
    --nearest;
  // Before the first anchor the piece may already have begun; between two far apart, none sounded.
  const bool beforeFirst = nearest == 0 && inputSeconds < anchors_[0].inputSeconds;
  if (!beforeFirst && std::abs(anchors_[nearest].inputSeconds - inputSeconds) > kUnanchoredSeconds)
    return std::nullopt;
  const double seconds = inputSeconds - offsetAt(nearest, false);
  if (seconds < 0.0) return std::nullopt;
  return seconds;
}

void TakeRecorder::placeNewFrames() {
  if (anchors_.empty()) return;  // the frames wait for the piece to begin
  const PitchTrack& track = tracker_->track();
  for (; framesPlaced_ < track.hz.size(); ++framesPlaced_) {
    // Heard since the piece's clock was last read: the next reading places it.
    if (track.secondsOf(framesPlaced_) > anchors_.back().inputSeconds) break;
    const auto seconds = pieceSecondsOfInput(track.secondsOf(framesPlaced_));
    if (!seconds) continue;
    const float hz = track.hz[framesPlaced_];
    sung_.push_back({*seconds, hz > 0.0f ? 1200.0 * std::log2(hz / settings_.saHz) : kNoPitch});
  }
}

RecordedTake TakeRecorder::finish(double tailSeconds) {
  RecordedTake take;
  if (!recording()) return take;
  poll([] { return std::nullopt; });
  input_.close();
  take.sampleRate = input_.sampleRate();
  take.droppedSamples = input_.droppedSamples();
  tracker_.reset();
  if (anchors_.empty()) return take;

  std::vector<double> offsets(anchors_.size());
  for (size_t i = 0; i < anchors_.size(); ++i) offsets[i] = offsetAt(i, true);
  const double rate = take.sampleRate;
  const double lastHeard = static_cast<double>(heard_.size()) / rate - offsets.back();
  const double end = std::min(anchors_.back().pieceSeconds + tailSeconds, lastHeard);
  take.samples.assign(static_cast<size_t>(std::max(0.0, end) * rate), 0);
  size_t anchor = 0;
  for (size_t j = 0; j < take.samples.size(); ++j) {
    const double seconds = static_cast<double>(j) / rate;
    while (anchor + 1 < anchors_.size() && anchors_[anchor + 1].pieceSeconds <= seconds) ++anchor;
    const auto from = static_cast<int64_t>(std::llround((seconds + offsets[anchor]) * rate));
    if (from >= 0 && from < static_cast<int64_t>(heard_.size())) take.samples[j] = heard_[static_cast<size_t>(from)];
  }
  return take;
}

}  // namespace swarodi
