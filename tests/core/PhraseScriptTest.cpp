// Where a phrase's pitch segments and onsets fall, in samples from the phrase start.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/synth/PhraseScript.h"

namespace swarodi {
namespace {

TEST(PhraseScript, NotesBeginWithTheirGlidesAndApproachStartsShareTheOnset) {
  PhraseScript script;
  // «/sa ri»: the gliding start (steady 0), Sa, Ri; the phrase starts 1000 units into the piece.
  const std::vector<BlockNote> notes{{2180, 0, 240}, {2616, 272, 80}, {2937, 432, 0}};
  buildPhraseScript(notes, 1000, 11025, script);
  const auto at = [](int64_t units) {
    return static_cast<int32_t>((1000 + units) * 11025 / 1600 - 1000 * 11025 / 1600);
  };
  EXPECT_EQ(script.onsets, (std::vector<int32_t>{0, at(240 + 272)}));
  ASSERT_EQ(script.segments.size(), 4u);
  EXPECT_EQ(script.segments[0].endSample, at(240));
  EXPECT_EQ(script.segments[0].startHz, 218.0);
  EXPECT_EQ(script.segments[0].endHz, 261.6);
  EXPECT_EQ(script.segments[1].endSample, at(512));
  EXPECT_EQ(script.segments[1].startHz, script.segments[1].endHz);
  EXPECT_EQ(script.segments[2].endHz, 293.7);
  EXPECT_EQ(script.lengthSamples, at(240 + 272 + 80 + 432));
  EXPECT_EQ(script.finalHz, 293.7);

  EXPECT_DOUBLE_EQ(glideFrequency(200.0, 300.0, 0.5), std::sqrt(200.0 * 300.0));
  EXPECT_EQ(glideFrequency(200.0, 300.0, -1.0), 200.0);
  EXPECT_EQ(glideFrequency(200.0, 300.0, 2.0), 300.0);
}

}  // namespace
}  // namespace swarodi
