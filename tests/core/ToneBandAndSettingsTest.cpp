#include <gtest/gtest.h>

#include <cmath>

#include "notation/ToneBand.h"
#include "sound/PlaySettings.h"
#include "thaalam/BeatPattern.h"

namespace swarodi {
namespace {

TEST(ToneBand, RisingPhrasesMoveTowardsTheLastBand) {
  const struct {
    int instrument;
    int32_t first, last;
    int16_t band;
  } cases[] = {
      {3, 5399, 5400, 0},   {3, 5000, 16500, 2}, {1, 2500, 3500, 4},  {0, 1000, 1000, 1},  {2, 9000, 19000, 0},
      {3, 100, 7000, 1},    {3, 100, 14000, 2},  {3, 6000, 14000, 2}, {3, 6000, 17000, 4}, {3, 7000, 17000, 4},
      {3, 14000, 17000, 4}, {3, 17000, 100, 4},  {3, 20000, 20000, 4}, {4, 25000, 100, 4}, {0, -5, 5, 0},
      {1, 2030, 2029, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toneBand(c.first, c.last, c.instrument), c.band) << c.instrument << " " << c.first << " " << c.last;
}

TEST(PitchReference, FollowsInstrumentFamilyAndFineTuning) {
  PlaySettings settings;
  EXPECT_EQ(setPitchReference(settings, 0, 0), "Sruthi Adj  0 cents");
  EXPECT_EQ(settings.sruthiPitch, 5233);
  EXPECT_EQ(settings.pitchReference, 10466);
  setPitchReference(settings, 0, 3);
  EXPECT_EQ(settings.pitchReference, 2616);
  setPitchReference(settings, 10, 2);
  EXPECT_EQ(settings.sruthiPitch, 9323);
  EXPECT_EQ(settings.pitchReference, 5233);

  settings.fineTuneRatio = static_cast<float>(std::pow(2.0, 60.0 / 1200.0));
  settings.fineTuneCents = -7;
  EXPECT_EQ(setPitchReference(settings, 0, 3), "Sruthi Adj -7 cents");
  EXPECT_EQ(settings.pitchReference, 2527);
}

TEST(BeatSettings, OffsetsAndNoteFollowTheSruthi) {
  PlaySettings settings;
  settings.sruthiIndex = -2;
  applySruthiBeatOffsets(settings);
  EXPECT_EQ(settings.beatSoundOffsets[1], -5956);
  settings.sruthiIndex = -1;
  applySruthiBeatOffsets(settings);
  EXPECT_EQ(settings.beatSoundOffsets[2], 44);

  settings.sruthiIndex = 10;
  settings.beatPitchOffset = 24;
  settings.beatInstrumentOffset = 36;
  applyBeatNoteRule(settings);
  EXPECT_EQ(settings.beatNote, "72");
  settings.sruthiIndex = -2;
  settings.beatPitchOffset = 0;
  settings.beatInstrumentOffset = 0;
  applyBeatNoteRule(settings);
  EXPECT_EQ(settings.beatNote, "2E");
}

TEST(BeatPattern, CyclesOfEveryThaalam) {
  using Codes = std::vector<int32_t>;
  EXPECT_EQ(buildBeatPattern(thaalamStructure(4), 4), (Codes{1, 2, 2, 2, 1, 2, 1, 2}));
  EXPECT_EQ(buildBeatPattern(thaalamStructure(7), 5), (Codes{1, 3, 1, 2, 3}));
  EXPECT_EQ(buildBeatPattern(thaalamStructure(8), 7), (Codes{2, 2, 3, 1, 3, 1, 3}));
  EXPECT_EQ(buildBeatPattern(thaalamStructure(9), 4), (Codes{1, 1, 2}));
  EXPECT_EQ(buildBeatPattern(thaalamStructure(2), 4), (Codes{1, 2, 1, 2, 2, 2}));
  const Codes dhruva9 = buildBeatPattern(thaalamStructure(0), 9);
  EXPECT_EQ(dhruva9.size(), 29u);
  EXPECT_EQ(dhruva9[9], 1);
  EXPECT_EQ(dhruva9[11], 1);
  EXPECT_EQ(dhruva9[20], 1);

  // Cycle lengths by jathi 3, 4, 5, 7, 9 for the seven named thaalams.
  const int lengths[7][5] = {{11, 14, 17, 23, 29}, {8, 10, 12, 16, 20}, {5, 6, 7, 9, 11}, {6, 7, 8, 10, 12},
                             {7, 8, 9, 11, 13},    {10, 12, 14, 18, 22}, {3, 4, 5, 7, 9}};
  for (int thaalam = 0; thaalam < 7; ++thaalam)
    for (int jathi = 0; jathi < 5; ++jathi)
      EXPECT_EQ(buildBeatPattern(thaalamStructure(thaalam), jathiCount(jathi)).size(),
                static_cast<size_t>(lengths[thaalam][jathi]))
          << thaalam << " " << jathi;
  EXPECT_EQ(thaalamStructure(10), "");
}

}  // namespace
}  // namespace swarodi
