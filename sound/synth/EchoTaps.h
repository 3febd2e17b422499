#pragma once
// The echo: up to five delayed copies of the music (not the drone or the beats, which would only
// blur), tap k sounding the sum of the first k delays later at its own strength. The history
// spans block boundaries, so echo tails carry into the next block.
#include <array>
#include <cstdint>
#include <vector>

namespace swarodi {

class EchoTaps {
 public:
  static constexpr int kMaxTaps = 5;
  static constexpr int32_t kMaxDelaySamples = 6000;  // per tap at the standard rate; scale times that above

  EchoTaps() : history_(kHistory, 0.0f) {}
  void clear();
  // Adds the taps of dry into mix. delays in samples (each clamped to 1..scale x kMaxDelaySamples,
  // scale the rate's multiple of the standard one), strengths as fractions (clamped to 0..2).
  void process(const float* dry, float* mix, int32_t count, int32_t tapCount, const int16_t* delays,
               const float* strengths, int32_t scale = 1);
  // How long after the music its last audible tap ends, in samples.
  static int32_t span(int32_t tapCount, const int16_t* delays, const float* strengths, int32_t scale = 1);

 private:
  struct TapSet {
    std::array<int32_t, kMaxTaps> offset{};
    std::array<float, kMaxTaps> strength{};
    int used = 0;
  };
  static TapSet tapSet(int32_t tapCount, const int16_t* delays, const float* strengths, int32_t scale);
  // A power of two holding the longest echo span plus one segment, so each segment can be
  // written first and then read back tap by tap in straight runs.
  static constexpr int32_t kMaxScale = 4;
  static constexpr int32_t kHistory = 131072;
  static constexpr int32_t kSegment = 8192;
  std::vector<float> history_;
  int32_t write_ = 0;
};

}  // namespace swarodi
