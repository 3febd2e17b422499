// The limiter skips its recursion over quiet stretches; how a render cuts the mix into blocks
// must never show in the samples, and a loud passage must still be held inside 16 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "sound/synth/OutputLimiter.h"

namespace swarodi {
namespace {

constexpr int32_t kRate = 44100;

// Quiet, then bursts past the threshold with quiet stretches between them long enough for the
// gain to settle, then a burst soon after another.
std::vector<float> burstsAndRests() {
  std::vector<float> mix;
  const auto add = [&mix](double seconds, float loudness) {
    const auto from = mix.size();
    mix.resize(from + static_cast<size_t>(seconds * kRate));
    for (size_t i = from; i < mix.size(); ++i) mix[i] = loudness * static_cast<float>(std::sin(0.05 * i));
  };
  add(0.5, 12000.0f);
  add(0.2, 40000.0f);
  add(3.0, 20000.0f);
  add(0.1, 30000.0f);
  add(0.05, 8000.0f);
  add(0.1, 26000.0f);
  add(2.5, 23999.0f);
  return mix;
}

std::vector<int16_t> limited(const std::vector<float>& mix, int32_t largestPiece) {
  OutputLimiter limiter(kRate);
  std::vector<int16_t> out(mix.size());
  std::srand(7);
  for (size_t at = 0; at < mix.size();) {
    const auto piece = static_cast<int32_t>(std::min<size_t>(mix.size() - at, 1 + std::rand() % largestPiece));
    limiter.process(mix.data() + at, out.data() + at, piece);
    at += static_cast<size_t>(piece);
  }
  return out;
}

TEST(OutputLimiter, BlocksOfAnySizeGiveTheSameSamples) {
  const std::vector<float> mix = burstsAndRests();
  OutputLimiter whole(kRate);
  std::vector<int16_t> expected(mix.size());
  whole.process(mix.data(), expected.data(), static_cast<int32_t>(mix.size()));
  for (const int32_t largest : {1, 3, 64, 65, 1000, 400000}) {
    SCOPED_TRACE("pieces up to " + std::to_string(largest));
    EXPECT_EQ(limited(mix, largest), expected);
  }
}

TEST(OutputLimiter, PassesQuietMusicAndHoldsLoudMusicInside16Bits) {
  const std::vector<float> mix = burstsAndRests();
  const std::vector<int16_t> out = limited(mix, 400000);
  const size_t quiet = static_cast<size_t>(0.5 * kRate);
  for (size_t i = 0; i < quiet; ++i) ASSERT_LE(std::fabs(out[i] - mix[i]), 0.5f + 1e-2f) << "at " << i;
  int largest = 0;
  for (const int16_t s : out) largest = std::max(largest, std::abs(static_cast<int>(s)));
  EXPECT_LT(largest, 32000);
  EXPECT_GT(largest, 26000);
  // Long after a burst the gain has settled a little below unity, and stays there.
  const size_t from = static_cast<size_t>(3.0 * kRate), to = static_cast<size_t>(3.7 * kRate);
  float lowest = 1.0f, highest = 0.0f;
  for (size_t i = from; i < to; ++i)
    if (std::fabs(mix[i]) > 19000.0f) {
      const float gain = static_cast<float>(out[i]) / mix[i];
      lowest = std::min(lowest, gain);
      highest = std::max(highest, gain);
    }
  EXPECT_LT(highest, 0.99985f);
  EXPECT_GT(lowest, 0.999f);
}

}  // namespace
}  // namespace swarodi
