#pragma once
// Deterministic white noise (xorshift32), so that the same piece renders to the same samples.
#include <cstdint>

namespace swarodi {

class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed = 22222u) : state_(seed ? seed : 1u) {}
  // Uniform in [-1, 1).
  float next() { return static_cast<float>(static_cast<int32_t>(nextWord())) * (1.0f / 2147483648.0f); }
  // The next 32 random bits, to seed another source.
  uint32_t nextWord() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  uint32_t state_;
};

}  // namespace swarodi
