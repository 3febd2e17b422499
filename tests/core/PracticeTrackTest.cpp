// A practice track: the ramp's tempi, the speeds' copies, and what the compiler makes of the
// text: every pass in blocks of its own tempo, lasting what its tempo and speed say.
#include <gtest/gtest.h>
#include <cstdio>

#include "editing/PracticeTrack.h"
#include "sound/synth/BlockReader.h"
#include "CompileFixture.h"

namespace swarodi {
namespace {

constexpr std::string_view kPassage = "sa ri ga ma | pa da | ni Sa ||";

// Runs of blocks of one tempo: its units and the units of time they last.
std::vector<std::pair<int, int64_t>> tempoRuns(const BlockTable& table) {
  std::vector<std::pair<int, int64_t>> runs;
  for (int b = 0; b <= table.lastBlockIndex; ++b) {
    BlockContent content;
    const std::span<const int32_t> words(table.words.data() + table.blockStart[b],
                                         table.words.size() - table.blockStart[b]);
    if (readBlock(words, content) != 0) return {};
    if (content.durationUnits == 0) continue;
    if (runs.empty() || runs.back().first != table.blockTempoUnits[b]) runs.emplace_back(table.blockTempoUnits[b], 0);
    runs.back().second += content.durationUnits;
  }
  return runs;
}

TEST(PracticeTrack, TheRampClimbsByItsStepAndStaysAtItsTarget) {
  const struct {
    PracticeRamp ramp;
    int repeats;
    std::vector<double> percents;
  } cases[] = {
      {{70, 5, 100}, 8, {70, 75, 80, 85, 90, 95, 100, 100}},
      {{100, 0, 100}, 2, {100, 100}},
      {{50, 20, 80}, 3, {50, 70, 80}},
      {{120, -10, 100}, 3, {120, 110, 100}},  // slowing down to the target
      {{25, 0, 25}, 1, {25}},                 // four times slower than a typed directive may be
      {{400, 0, 400}, 1, {400}},
  };
  for (const auto& c : cases) {
    std::string error;
    PracticePlan plan{c.repeats, c.ramp, {1}};
    const auto track = buildPracticeTrack(kPassage, 32, plan, error);
    ASSERT_TRUE(track) << error;
    ASSERT_EQ(track->passes.size(), c.percents.size());
    for (size_t i = 0; i < c.percents.size(); ++i) EXPECT_DOUBLE_EQ(track->passes[i].tempoPercent, c.percents[i]) << i;
  }
}

// Lessons are written at 32 to 100 hundredths a note: a ramp from 70 % asks for notes up to
// 143, past what a typed directive holds, and every repeat must still be heard at its own tempo.
TEST(PracticeTrack, EveryRepeatIsHeardAtThePercentageAskedWhateverThePiecesTempo) {
  const struct {
    double pieceTempo;
    std::vector<int> speeds;
  } cases[] = {{32, {1}}, {75, {1}}, {100, {1}}, {75, {1, 2, 3}}};
  const std::vector<double> asked{70, 75, 80, 85, 90, 95, 100};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pieceTempo);
    test::CompileFixture f;
    f.program.compiler.practiceTrack = true;
    std::string error;
    const PracticePlan plan{static_cast<int>(asked.size()), {70, 5, 100}, c.speeds};
    const auto track = buildPracticeTrack(kPassage, c.pieceTempo, plan, error);
    ASSERT_TRUE(track) << error;
    ASSERT_EQ(f.play(track->text), 0) << track->text;
    const auto runs = tempoRuns(f.program.table);
    ASSERT_EQ(runs.size(), asked.size()) << track->text;
    const size_t speeds = c.speeds.size();
    for (size_t repeat = 0; repeat < asked.size(); ++repeat) {
      const auto [units, duration] = runs[repeat];
      const double heardPercent = c.pieceTempo * 1600.0 / units;
      EXPECT_NEAR(heardPercent, asked[repeat], 0.3) << repeat;
      const PracticePass& pass = track->passes[repeat * speeds];
      EXPECT_EQ(pass.tempoPercent, asked[repeat]) << repeat;
      EXPECT_EQ(duration, static_cast<int64_t>(speeds) * 8 * units) << repeat;  // every speed fills the same time
      if (repeat > 0) {
        const PracticePass& before = track->passes[(repeat - 1) * speeds];
        EXPECT_NEAR(pass.startSeconds - before.startSeconds, runs[repeat - 1].second / 1600.0, 0.002) << repeat;
      }
    }
  }
}

// A directive past 1..100, or with decimals, is a typed text's mistake and falls back to the tempo
// before it; only a practice track the program wrote may hold one.
TEST(PracticeTrack, OnlyAPracticeTrackTakesTempiATypedDirectiveCannotHold) {
  const struct {
    const char* text;
    bool practiceTrack;
    int units;
  } cases[] = {
      {"{t107} sa ri ga ma |", false, 16 * 32}, {"{t107} sa ri ga ma |", true, 16 * 107},
      {"{t45.75} sa ri ga ma |", false, 16 * 32}, {"{t45.75} sa ri ga ma |", true, 732},
      {"{t1000} (sa) |", true, 16000},          {"{t1001} (sa) |", true, 16 * 32},
      {"{t0.01} sa ri |", true, 16 * 32},       {"{t50} sa ri ga ma |", true, 16 * 50},
  };
  for (const auto& c : cases) {
    test::CompileFixture f;
    f.host.tempoBox = "32";
    f.program.compiler.practiceTrack = c.practiceTrack;
    ASSERT_EQ(f.play(c.text), 0) << c.text;
    EXPECT_EQ(f.program.table.blockTempoUnits[0], c.units) << c.text << " " << c.practiceTrack;
  }
}

// A phrase slowed down too far would be too long for the synthesizer: the ramp is refused before
// anything plays, and what the check lets through compiles.
TEST(PracticeTrack, ARampTooSlowForThePassagesPhrasesIsRefused) {
  std::string error;
  EXPECT_FALSE(buildPracticeTrack(kPassage, 32, {1, {10, 0, 10}, {1}}, error));
  EXPECT_NE(error.find("At 10 % of the tempo a phrase of the passage would be too long"), std::string::npos) << error;
  EXPECT_TRUE(buildPracticeTrack(kPassage, 32, {1, {10, 0, 10}, {3}}, error)) << "a third speed's notes are shorter";
  const auto slowest = buildPracticeTrack(kPassage, 32, {1, {25, 0, 25}, {1}}, error);
  ASSERT_TRUE(slowest) << error;
  test::CompileFixture f;
  f.program.compiler.practiceTrack = true;
  EXPECT_EQ(f.play(slowest->text), 0) << f.prompts.shown.size();
}

TEST(PracticeTrack, ItsWordsAreReadOrRefused) {
  EXPECT_EQ(parsePassage("3:10", 12)->from, 3u);
  EXPECT_EQ(parsePassage("3:10", 12)->to, 10u);
  for (const char* bad : {"10:3", "3:13", "-1:4", "3", "a:b", "1.5:4", "3:10:2"})
    EXPECT_FALSE(parsePassage(bad, 12)) << bad;
  EXPECT_DOUBLE_EQ(parseRamp("70:5:100")->stepPercent, 5);
  for (const char* bad : {"70:5", "70:x:100", ""}) EXPECT_FALSE(parseRamp(bad)) << bad;
  EXPECT_EQ(*parseSpeeds("1,3,2"), (std::vector<int>{1, 3, 2}));
  for (const char* bad : {"4", "1,,2", "", "1.5"}) EXPECT_FALSE(parseSpeeds(bad)) << bad;

  std::string error;
  EXPECT_FALSE(buildPracticeTrack("  \n", 32, {}, error));
  EXPECT_FALSE(buildPracticeTrack(kPassage, 32, {0, {}, {1}}, error));
  EXPECT_FALSE(buildPracticeTrack(kPassage, 32, {1, {5, 0, 100}, {1}}, error));
  EXPECT_FALSE(buildPracticeTrack(kPassage, 32, {1, {}, {}}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace swarodi
