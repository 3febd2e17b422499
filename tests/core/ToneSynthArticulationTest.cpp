// How notes are articulated as the notation asks: plain notes start on their own pitch, gamakam
// glides move on one pluck or breath, repeated notes are heard again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SynthTestSupport.h"

namespace swarodi::test {
namespace {

constexpr int kHop = 22;  // 2 ms

int32_t middleSa(int32_t instrument) {
  return instrument >= 3 ? 10466 : 2616;
}

// Five rising notes from Sa, in tenths of a hertz.
std::vector<int32_t> sarali(int32_t sa) {
  return {sa, sa * 16 / 15, sa * 5 / 4, sa * 4 / 3, sa * 3 / 2};
}

std::vector<Note> phraseOf(const std::vector<int32_t>& pitches, int32_t unit, int32_t glide) {
  std::vector<Note> phrase;
  for (size_t k = 0; k < pitches.size(); ++k) {
    const int32_t steady = k == 0 ? unit : unit - std::min(glide, unit);
    phrase.push_back({pitches[k], steady, glide});
  }
  return phrase;
}

class EveryInstrument : public ::testing::TestWithParam<int32_t> {};

TEST_P(EveryInstrument, PlainNotesAreOnTheirPitchTenMillisecondsAfterTheOnset) {
  SynthRig rig;
  ASSERT_EQ(rig.load(GetParam()), 0);
  for (const int32_t unit : {512, 192}) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    const auto pitches = sarali(middleSa(GetParam()));
    const auto samples = rig.render(BlockBuilder().notes(phraseOf(pitches, unit, 80)).rest(400).words());
    for (size_t k = 1; k < pitches.size(); ++k) {
      const int32_t onset = unitsToSamples(static_cast<int64_t>(k) * unit);
      const std::span<const int16_t> window(samples.data() + onset + 110, 331);
      const double hz = pitches[k] / 10.0;
      EXPECT_NEAR(centsBetween(measuredPitchHz(window, hz), hz), 0.0, 20.0) << "note " << k;
    }
  }
}

// A re-pluck would be a rise in level, a tonguing a dip; a glide has neither. Crossing from one
// wavetable to the next may move the level by a little over 1 dB.
TEST_P(EveryInstrument, GamakamGlidesHaveNoOnsetInside) {
  SynthRig rig;
  ASSERT_EQ(rig.load(GetParam()), 0);
  const auto pitches = sarali(middleSa(GetParam()));
  const int32_t unit = 640;
  const int32_t glide = 240;  // "/" twice
  const auto samples = rig.render(BlockBuilder().notes(phraseOf(pitches, unit, glide)).rest(400).words());
  const auto levels = frameLevelsDb(samples, 88, kHop);
  for (size_t k = 1; k < pitches.size(); ++k) {
    const int from = unitsToSamples(static_cast<int64_t>(k) * unit - glide) / kHop - 5;
    const int to = unitsToSamples(static_cast<int64_t>(k) * unit) / kHop + 5;
    double biggestRise = 0.0;
    double deepestDip = 0.0;
    for (int f = from + 4; f <= to; ++f) {
      const auto [low, high] = std::minmax_element(levels.begin() + f - 4, levels.begin() + f + 1);
      biggestRise = std::max(biggestRise, levels[f] - *low);
      deepestDip = std::max(deepestDip, *high - levels[f]);
    }
    SCOPED_TRACE("glide into note " + std::to_string(k));
    EXPECT_LT(biggestRise, 2.5);
    EXPECT_LT(deepestDip, 3.0);
  }
}

// Veena notes reached plainly are re-plucked: the level rises again at each.
TEST_P(EveryInstrument, PlainNotesOfAPluckedStringAreReplucked) {
  if (GetParam() >= 3) GTEST_SKIP() << "a flute changes finger without an onset";
  SynthRig rig;
  ASSERT_EQ(rig.load(GetParam()), 0);
  const auto pitches = sarali(middleSa(GetParam()));
  const auto samples = rig.render(BlockBuilder().notes(phraseOf(pitches, 512, 80)).rest(400).words());
  const auto levels = frameLevelsDb(samples, 88, kHop);
  for (size_t k = 1; k < pitches.size(); ++k) {
    const int onset = unitsToSamples(static_cast<int64_t>(k) * 512) / kHop;
    const double before = *std::min_element(levels.begin() + onset - 6, levels.begin() + onset + 1);
    const double after = *std::max_element(levels.begin() + onset + 1, levels.begin() + onset + 10);
    EXPECT_GT(after - before, 3.0) << "note " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, EveryInstrument, ::testing::Values(0, 1, 2, 3, 4));

// The flute's finger change keeps the breath; its repeated notes are tongued softly, so janta
// phrases stay clear without sounding chopped.
TEST(FluteArticulation, FingerChangesDoNotDipAndRepeatsDipSoftlyAndBriefly) {
  for (const int32_t instrument : {3, 4}) {
    SCOPED_TRACE("instrument " + std::to_string(instrument));
    SynthRig rig;
    ASSERT_EQ(rig.load(instrument), 0);
    const int32_t sa = middleSa(instrument);
    const std::vector<int32_t> pitches{sa, sa, sa * 5 / 4, sa * 5 / 4, sa * 3 / 2};
    const auto samples = rig.render(BlockBuilder().notes(phraseOf(pitches, 512, 80)).rest(400).words());
    const auto levels = frameLevelsDb(samples, 44, kHop);
    for (size_t k = 1; k < pitches.size(); ++k) {
      const int onset = unitsToSamples(static_cast<int64_t>(k) * 512) / kHop;
      const double before = levels[onset - 20];
      double deepest = 0.0;
      int below3dB = 0;
      for (int f = onset - 20; f <= onset + 25; ++f) {
        deepest = std::max(deepest, before - levels[f]);
        if (before - levels[f] > 3.0) ++below3dB;
      }
      SCOPED_TRACE("note " + std::to_string(k));
      if (pitches[k] == pitches[k - 1]) {
        EXPECT_GE(deepest, 6.0);
        EXPECT_LE(deepest, 12.0);
        EXPECT_LE(below3dB * 2, 30) << "ms below -3 dB";
      } else {
        EXPECT_LT(deepest, 2.0);
      }
    }
  }
}

}  // namespace
}  // namespace swarodi::test
