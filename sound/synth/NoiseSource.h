#pragma once
// Deterministic white noise (xorshift32), so that the same piece renders to the same samples.
#include <cstdint>

namespace swarodi {

class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed = 22222u) : state_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  uint32_t state_;
};

}  // namespace swarodi
