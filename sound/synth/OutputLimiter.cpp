#include "sound/synth/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

namespace {
constexpr float kCeiling = 32000.0f;  // the soft knee never reaches it
constexpr float kThreshold = 24000.0f;
constexpr float kKnee = 26000.0f;
}  // namespace

OutputLimiter::OutputLimiter(int32_t sampleRate)
    : threshold_(kThreshold),
      attack_(1.0f - std::exp(-1.0f / (0.001f * sampleRate))),
      release_(1.0f - std::exp(-1.0f / (0.25f * sampleRate))),
      peakRelease_(std::exp(-1.0f / (0.05f * sampleRate))) {}

void OutputLimiter::reset() {
  peak_ = 0.0f;
  gain_ = 1.0f;
}

float OutputLimiter::softKnee(float value) const {
  const float magnitude = std::fabs(value);
  if (magnitude <= kKnee) return value;
  const float room = kCeiling - kKnee;
  const float shaped = kKnee + room * std::tanh((magnitude - kKnee) / room);
  return value < 0.0f ? -shaped : shaped;
}

void OutputLimiter::process(const float* mix, int16_t* out, int32_t count) {
  float peak = peak_;
  float gain = gain_;
  for (int32_t i = 0; i < count; ++i) {
    const float magnitude = std::fabs(mix[i]);
    peak = std::max(magnitude, peak * peakRelease_);
    const float target = peak > threshold_ ? threshold_ / peak : 1.0f;
    gain += (target - gain) * (target < gain ? attack_ : release_);
    float value = mix[i] * gain;
    if (std::fabs(value) > kKnee) value = softKnee(value);
    // Rounds by truncating a positive number: no branch on the sign, no library call.
    out[i] = static_cast<int16_t>(static_cast<int32_t>(value + 32768.5f) - 32768);
  }
  peak_ = peak;
  gain_ = gain;
}

}  // namespace swarodi
