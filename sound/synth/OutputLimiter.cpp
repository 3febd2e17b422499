#include "sound/synth/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

namespace {
constexpr float kCeiling = 32000.0f;  // the soft knee never reaches it
constexpr float kThreshold = 24000.0f;
constexpr float kKnee = 26000.0f;
constexpr float kUnitySnap = 1.0f - 1e-6f;

// Rounds by truncating a positive number: no branch on the sign, no library call.
int16_t rounded(float value) {
  return static_cast<int16_t>(static_cast<int32_t>(value + 32768.5f) - 32768);
}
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

bool OutputLimiter::steady(float gain) const {
  // The recovery's step, as the recursion takes it, that no longer moves a float gain: it
  // stays at a few ten-thousandths below unity after the first limiting, for good.
  return gain == 1.0f || (gain + (1.0f - gain) * release_ == gain && !(gain > kUnitySnap));
}

int32_t OutputLimiter::passQuiet(const float* mix, int16_t* out, int32_t count, float gain) const {
  // Whole runs are tested before any is written, so the test and the rounding vectorise. At or
  // below the threshold a gain of at most 1 never reaches the knee.
  constexpr int32_t kRun = 64;
  int32_t i = 0;
  for (; i + kRun <= count; i += kRun) {
    int loud = 0;
    for (int32_t j = 0; j < kRun; ++j) loud |= std::fabs(mix[i + j]) > threshold_;
    if (loud != 0) break;
    for (int32_t j = 0; j < kRun; ++j) out[i + j] = rounded(mix[i + j] * gain);
  }
  for (; i < count && std::fabs(mix[i]) <= threshold_; ++i) out[i] = rounded(mix[i] * gain);
  return i;
}

void OutputLimiter::process(const float* mix, int16_t* out, int32_t count) {
  // With the held peak at or below the threshold and a gain its recovery no longer moves, the
  // samples pass at that gain until one passes the threshold; that one overtakes any such held
  // peak, so the peak's exact decayed value never reaches the output and the recursion is needed
  // only from there.
  float peak = peak_;
  float gain = gain_;
  for (int32_t i = 0; i < count;) {
    if (peak <= threshold_ && steady(gain)) {
      i += passQuiet(mix + i, out + i, count - i, gain);
      if (i == count) break;
    }
    for (; i < count; ++i) {
      const float magnitude = std::fabs(mix[i]);
      peak = std::max(magnitude, peak * peakRelease_);
      const float target = peak > threshold_ ? threshold_ / peak : 1.0f;
      gain += (target - gain) * (target < gain ? attack_ : release_);
      // Within a millionth of unity the recovery would creep on for ever, one step of float short.
      if (target == 1.0f && gain > kUnitySnap) gain = 1.0f;
      float value = mix[i] * gain;
      if (std::fabs(value) > kKnee) value = softKnee(value);
      out[i] = rounded(value);
      if (peak <= threshold_ && steady(gain)) {
        ++i;
        break;
      }
    }
  }
  peak_ = peak;
  gain_ = gain;
}

}  // namespace swarodi
