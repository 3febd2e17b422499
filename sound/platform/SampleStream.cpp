#include "sound/platform/SampleStream.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

void SampleStream::setMix(StreamMix* mix) {
  std::lock_guard lock(mutex_);
  mix_ = mix;
}

void SampleStream::setMixRate(int32_t sampleRate) {
  std::lock_guard lock(mutex_);
  if (mix_ != nullptr) mix_->setSampleRate(sampleRate);
}

void SampleStream::setDoneListener(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  doneListener_ = std::move(listener);
}

void SampleStream::setGain(uint32_t volumeWord) {
  // Mono: the two channels' levels averaged.
  const double level = ((volumeWord & 0xFFFF) + (volumeWord >> 16)) / 2.0 / 0xFFFF;
  std::lock_guard lock(mutex_);
  gain_ = static_cast<float>(level);
}

void SampleStream::write(WaveHeader& header) {
  Segment segment;
  segment.samples.assign(header.data, header.data + header.bufferLength / 2);
  segment.header = &header;
  std::lock_guard lock(mutex_);
  if (mix_ != nullptr) segment.messages = mix_->takePendingMessages();
  segments_.push_back(std::move(segment));
}

size_t SampleStream::pull(int16_t* out, size_t frames) {
  std::lock_guard lock(mutex_);
  size_t filled = 0;
  while (!paused_ && filled < frames && !segments_.empty()) {
    Segment& segment = segments_.front();
    if (!segment.started) {
      segment.started = true;
      if (mix_ != nullptr && !segment.messages.empty()) mix_->applyMessages(segment.messages);
    }
    const size_t take = std::min(frames - filled, segment.samples.size() - segment.position);
    int16_t* run = out + filled;
    std::copy_n(segment.samples.data() + segment.position, take, run);
    if (gain_ != 1.0f)
      for (size_t i = 0; i < take; ++i) run[i] = static_cast<int16_t>(std::lround(run[i] * gain_));
    if (mix_ != nullptr) mix_->mixInto(run, take);
    segment.position += take;
    filled += take;
    if (segment.header != nullptr && segment.samples.size() - segment.position <= lead_) {
      segment.header->flags.fetch_or(WaveHeader::kDone, std::memory_order_release);
      segment.header = nullptr;
      if (doneListener_) doneListener_();
    }
    if (segment.position == segment.samples.size()) segments_.pop_front();
  }
  std::fill(out + filled, out + frames, int16_t{0});
  handedOut_ += static_cast<int64_t>(filled);
  return filled;
}

void SampleStream::pause() {
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void SampleStream::restart() {
  std::lock_guard lock(mutex_);
  paused_ = false;
}

bool SampleStream::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

bool SampleStream::reset() {
  std::lock_guard lock(mutex_);
  const bool pending =
      std::any_of(segments_.begin(), segments_.end(), [](const Segment& s) { return s.header != nullptr; });
  if (!pending) return false;
  for (Segment& segment : segments_)
    if (segment.header != nullptr) segment.header->flags.fetch_or(WaveHeader::kDone, std::memory_order_release);
  segments_.clear();
  if (doneListener_) doneListener_();
  return true;
}

void SampleStream::clear() {
  std::lock_guard lock(mutex_);
  segments_.clear();
  paused_ = false;
  handedOut_ = 0;
}

int64_t SampleStream::handedOut() const {
  std::lock_guard lock(mutex_);
  return handedOut_;
}

bool SampleStream::empty() const {
  std::lock_guard lock(mutex_);
  return segments_.empty();
}

}  // namespace swarodi
