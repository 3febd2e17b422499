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
    for (int k = 0; k < used; ++k) {
      for (int32_t i = 0; i < length;) {
        const int32_t from = (write_ + i - offset[k]) & mask;
        const int32_t run = std::min(length - i, kHistory - from);
        const float* __restrict tap = history_.data() + from;
        float* __restrict target = mix + done + i;
        const float s = strength[k];
        for (int32_t j = 0; j < run; ++j) target[j] += s * tap[j];
        i += run;
      }
    }
    write_ = (write_ + length) & mask;
    done += length;
  }
}

}  // namespace swarodi
