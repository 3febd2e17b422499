#include "sound/synth/OutputLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

int32_t OutputLimiter::recover(const float* mix, int16_t* out, int32_t count, float& gain) const {
  // Held at or below the threshold, the gain climbs back alone, by the same float step for many
  // samples on end. Each group of samples takes whole steps from where the step was last found
  // as its guesses (no guess waits on another), and the samples up to the first step the
  // recursion would take otherwise are written. The first guess after a miss is the recursion's
  // own step, so the samples always move on.
  typedef float Group __attribute__((vector_size(16)));
  typedef int32_t Flags __attribute__((vector_size(16)));
  constexpr int kGroup = 4;
  const Group ordinal = {0.0f, 1.0f, 2.0f, 3.0f};
  int32_t i = 0;
  while (i + kGroup <= count) {
    const float from = gain;
    const float step = (from + (1.0f - from) * release_) - from;
    float steps = 0.0f;  // taken from `from`
    int taken = kGroup;
    while (taken == kGroup && i + kGroup <= count) {
      const Group before = from + (ordinal + steps) * step;
      const Group guess = from + (ordinal + (steps + 1.0f)) * step;
      Group samples;
      std::memcpy(&samples, mix + i, sizeof samples);
      const Group magnitude = samples < 0.0f ? -samples : samples;
      const Flags right = (before + (1.0f - before) * release_ == guess) & (guess <= kUnitySnap) &
                          (magnitude <= threshold_);
      taken = 0;
      while (taken < kGroup && right[taken] != 0) ++taken;
      const Group scaled = samples * guess;
      for (int j = 0; j < taken; ++j) out[i + j] = rounded(scaled[j]);
      if (taken > 0) gain = guess[taken - 1];
      i += taken;
      steps += static_cast<float>(taken);
    }
    if (steps == 0.0f || (i < count && std::fabs(mix[i]) > threshold_)) break;
  }
  return i;
}

void OutputLimiter::process(const float* mix, int16_t* out, int32_t count) {
  // With the held peak at or below the threshold the gain moves by itself until a sample passes
  // the threshold; that one overtakes any such held peak, so the peak's exact decayed value never
  // reaches the output and the full recursion is needed only from there.
  float peak = peak_;
  float gain = gain_;
  for (int32_t i = 0; i < count;) {
    if (peak <= threshold_) {
      const int32_t done = steady(gain) ? passQuiet(mix + i, out + i, count - i, gain)
                                        : recover(mix + i, out + i, count - i, gain);
      i += done;
      if (i == count) break;
      if (done > 0) continue;
    }
    const float magnitude = std::fabs(mix[i]);
    peak = std::max(magnitude, peak * peakRelease_);
    const float target = peak > threshold_ ? threshold_ / peak : 1.0f;
    gain += (target - gain) * (target < gain ? attack_ : release_);
    // Within a millionth of unity the recovery would creep on for ever, one step of float short.
    if (target == 1.0f && gain > kUnitySnap) gain = 1.0f;
    float value = mix[i] * gain;
    if (std::fabs(value) > kKnee) value = softKnee(value);
    out[i] = rounded(value);
    ++i;
  }
  peak_ = peak;
  gain_ = gain;
}

}  // namespace swarodi
