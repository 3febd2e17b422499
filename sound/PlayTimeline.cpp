#include "sound/PlayTimeline.h"

#include <cmath>

namespace swarodi {

void PlayTimeline::restart(const SampleClock& clock) {
  clock_ = clock;
  count_ = 0;
  queuedEnd_ = 0;
  blockFirst_ = 0;
  cycleStart_ = 0;
  step_ = 0;
  beatMarks_ = 0;
}

void PlayTimeline::queued(const QueuedBlock& block) {
  if (block.cycleRestart) {
    cycleStart_ = static_cast<double>(queuedEnd_);
  } else if (block.samplesPerAksharam > 0 && step_ > 0 && block.samplesPerAksharam != step_) {
    const double reached = (static_cast<double>(queuedEnd_) - cycleStart_) / step_;
    cycleStart_ = static_cast<double>(queuedEnd_) - reached * block.samplesPerAksharam;
  }
  if (block.samplesPerAksharam > 0) step_ = block.samplesPerAksharam;
  if (block.blockStart) blockFirst_ = queuedEnd_;
  if (block.beatMark) ++beatMarks_;
  recent_[static_cast<size_t>(count_) % recent_.size()] = {
      queuedEnd_,  block.samples,          cycleStart_,      beatMarks_,
      block.block, blockFirst_,            block.unitsBeforePiece, block.heardScale,
      block.samplesPerAksharam};
  ++count_;
  queuedEnd_ += block.samples;
}

std::optional<BlockMoment> PlayTimeline::at(int64_t played) const {
  const int kept = count_ < static_cast<int>(recent_.size()) ? count_ : static_cast<int>(recent_.size());
  for (int i = 1; i <= kept; ++i) {
    const Stretch& s = recent_[static_cast<size_t>(count_ - i) % recent_.size()];
    if (played >= s.first) {
      if (played >= s.first + s.samples) return std::nullopt;
      const auto intoCycle = static_cast<int64_t>(std::llround(static_cast<double>(played) - s.cycleStart));
      return BlockMoment{s.block,           played - s.blockFirst, intoCycle,    s.beatMarks,
                         clock_,            s.unitsBeforePiece,    s.heardScale, played - s.first,
                         s.samplesPerAksharam};
    }
  }
  return std::nullopt;
}

}  // namespace swarodi
