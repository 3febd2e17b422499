#pragma once
// One harmonic spectrum as single-cycle tables, one per half-octave of fundamental, each holding
// only the harmonics that stay below the output's Nyquist limit at the top of its range. Pitch
// comes from the caller's phase, so the table never colours the tuning.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace swarodi {

class MipWavetable {
 public:
  static constexpr int kSize = 2048;  // samples per cycle (2^11); one guard sample follows
  static constexpr int kLevels = 16;

  // Amplitudes from the fundamental up; the result peaks at 1 with every harmonic present.
  void build(std::span<const float> harmonics, int32_t sampleRate);

  // The table for fundamentals up to frequencyHz.
  const float* levelFor(double frequencyHz) const;

  // Phase as a 32-bit fraction of a cycle, so that it wraps exactly; linear interpolation.
  static constexpr int kFractionBits = 32 - 11;
  static float read(const float* level, uint32_t phase) {
    const uint32_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
    return level[index] + fraction * (level[index + 1] - level[index]);
  }

 private:
  std::vector<float> samples_;  // kLevels x (kSize + 1)
  std::array<double, kLevels> levelTopHz_{};
};

}  // namespace swarodi
