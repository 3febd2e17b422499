#include "sound/synth/EchoTaps.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

void EchoTaps::clear() {
  std::fill(history_.begin(), history_.end(), 0.0f);
  write_ = 0;
}

void EchoTaps::process(const float* dry, float* mix, int32_t count, int32_t tapCount, const int16_t* delays,
                       const float* strengths) {
  const int taps = (delays == nullptr || strengths == nullptr) ? 0 : std::clamp(tapCount, 0, kMaxTaps);
  std::array<int32_t, kMaxTaps> offset{};
  std::array<float, kMaxTaps> strength{};
  int32_t total = 0;
  int used = 0;
  for (int k = 0; k < taps; ++k) {
    total += std::clamp<int32_t>(delays[k], 1, kMaxDelaySamples);
    const float s = std::isfinite(strengths[k]) ? std::clamp(strengths[k], 0.0f, 2.0f) : 0.0f;
    if (s == 0.0f) continue;
    offset[used] = total;
    strength[used++] = s;
  }
  constexpr int32_t mask = kHistory - 1;
  int32_t write = write_;
  for (int32_t i = 0; i < count; ++i) {
    history_[write] = dry[i];
    float wet = 0.0f;
    for (int k = 0; k < used; ++k) wet += strength[k] * history_[(write - offset[k]) & mask];
    mix[i] += wet;
    write = (write + 1) & mask;
  }
  write_ = write;
}

}  // namespace swarodi
