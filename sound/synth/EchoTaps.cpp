#include "sound/synth/EchoTaps.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

void EchoTaps::clear() {
  std::fill(history_.begin(), history_.end(), 0.0f);
  write_ = 0;
}

EchoTaps::TapSet EchoTaps::tapSet(int32_t tapCount, const int16_t* delays, const float* strengths,
                                  int32_t scale) {
  const int32_t longest = kMaxDelaySamples * std::clamp(scale, 1, kMaxScale);
  const int taps = (delays == nullptr || strengths == nullptr) ? 0 : std::clamp(tapCount, 0, kMaxTaps);
  TapSet set;
  int32_t total = 0;
  for (int k = 0; k < taps; ++k) {
    total += std::clamp<int32_t>(delays[k], 1, longest);
    const float s = std::isfinite(strengths[k]) ? std::clamp(strengths[k], 0.0f, 2.0f) : 0.0f;
    if (s == 0.0f) continue;
    set.offset[set.used] = total;
    set.strength[set.used++] = s;
  }
  return set;
}

int32_t EchoTaps::span(int32_t tapCount, const int16_t* delays, const float* strengths, int32_t scale) {
  const TapSet set = tapSet(tapCount, delays, strengths, scale);
  return set.used == 0 ? 0 : set.offset[set.used - 1];
}

namespace {
// All taps in one pass, each sample's taps added in tap order as separate passes would add them.
template <int Taps>
void addTaps(float* __restrict target, const std::array<const float*, EchoTaps::kMaxTaps>& taps,
             const std::array<float, EchoTaps::kMaxTaps>& strength, int32_t count) {
  const float* __restrict t0 = taps[0];
  const float* __restrict t1 = taps[Taps > 1 ? 1 : 0];
  const float* __restrict t2 = taps[Taps > 2 ? 2 : 0];
  const float* __restrict t3 = taps[Taps > 3 ? 3 : 0];
  const float* __restrict t4 = taps[Taps > 4 ? 4 : 0];
  const float s0 = strength[0], s1 = strength[1], s2 = strength[2], s3 = strength[3], s4 = strength[4];
  for (int32_t j = 0; j < count; ++j) {
    float sum = target[j] + s0 * t0[j];
    if constexpr (Taps > 1) sum += s1 * t1[j];
    if constexpr (Taps > 2) sum += s2 * t2[j];
    if constexpr (Taps > 3) sum += s3 * t3[j];
    if constexpr (Taps > 4) sum += s4 * t4[j];
    target[j] = sum;
  }
}
}  // namespace

void EchoTaps::process(const float* dry, float* mix, int32_t count, int32_t tapCount, const int16_t* delays,
                       const float* strengths, int32_t scale) {
  const auto [offset, strength, used] = tapSet(tapCount, delays, strengths, scale);
  constexpr int32_t mask = kHistory - 1;
  for (int32_t done = 0; done < count;) {
    const int32_t length = std::min(kSegment, count - done);
    for (int32_t i = 0; i < length;) {
      const int32_t run = std::min(length - i, kHistory - ((write_ + i) & mask));
      std::copy(dry + done + i, dry + done + i + run, history_.begin() + ((write_ + i) & mask));
      i += run;
    }
    // In runs over which no tap wraps round the history.
    for (int32_t i = 0; i < length && used > 0;) {
      std::array<const float*, kMaxTaps> taps{};
      int32_t run = length - i;
      for (int k = 0; k < used; ++k) {
        const int32_t from = (write_ + i - offset[k]) & mask;
        taps[k] = history_.data() + from;
        run = std::min(run, kHistory - from);
      }
      float* target = mix + done + i;
      switch (used) {
        case 1: addTaps<1>(target, taps, strength, run); break;
        case 2: addTaps<2>(target, taps, strength, run); break;
        case 3: addTaps<3>(target, taps, strength, run); break;
        case 4: addTaps<4>(target, taps, strength, run); break;
        default: addTaps<kMaxTaps>(target, taps, strength, run); break;
      }
      i += run;
    }
    write_ = (write_ + length) & mask;
    done += length;
  }
}

}  // namespace swarodi
