#include "sound/synth/DroneLoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace swarodi {

namespace {
constexpr float kGainPerLevel = 0.018f;  // the drone sits behind the melody even at level 20
}

void DroneLoop::load(std::span<const int16_t> source, int16_t* buffer, int32_t capacity) {
  restart();
  length_ = 0;
  const int64_t available = static_cast<int64_t>(source.size());
  if (buffer == nullptr || capacity <= 0 || available < 2 * kCrossfadeSamples) return;
  const int32_t length = static_cast<int32_t>(std::min<int64_t>(available - kCrossfadeSamples, capacity));
  std::copy(source.begin(), source.begin() + length, buffer);
  for (int32_t i = 0; i < kCrossfadeSamples; ++i) {
    const float rising = (i + 0.5f) / kCrossfadeSamples;
    const float blended = source[i] * rising + source[length + i] * (1.0f - rising);
    buffer[i] = static_cast<int16_t>(std::lrint(std::clamp(blended, -32768.0f, 32767.0f)));
  }
  length_ = length;
}

void DroneLoop::mixInto(float* mix, int32_t count, const int16_t* buffer, int32_t level) {
  if (length_ == 0 || buffer == nullptr) return;
  const float gain = kGainPerLevel * static_cast<float>(std::clamp(level, 0, 20));
  int32_t position = position_;
  for (int32_t i = 0; i < count;) {
    const int32_t run = std::min(count - i, length_ - position);
    if (gain > 0.0f) {
      int32_t j = 0;
      for (; j < run && faded_ < kFadeInSamples; ++j, ++faded_)
        mix[i + j] += gain * (static_cast<float>(faded_) / kFadeInSamples) * buffer[position + j];
      for (; j < run; ++j) mix[i + j] += gain * buffer[position + j];
    }
    i += run;
    position += run;
    if (position == length_) position = 0;
  }
  position_ = position;
}

void DroneLoop::mixFadingOut(float* mix, int32_t count, const int16_t* buffer, int32_t level, int32_t fadeSamples) {
  const int32_t fading = std::clamp(fadeSamples, 0, count);
  if (fading == 0) return;
  std::vector<float> drone(static_cast<size_t>(fading), 0.0f);
  mixInto(drone.data(), fading, buffer, level);
  for (int32_t i = 0; i < fading; ++i)
    mix[i] += drone[i] * 0.5f * (1.0f + std::cos(3.14159265f * static_cast<float>(i + 1) / fading));
}

}  // namespace swarodi
