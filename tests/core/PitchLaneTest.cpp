// The pitch lane's model and the piece's clock it scrolls by: a compiled text's contour, the
// melam's lines and sung points must meet where they agree, and the device's block moments must
// read as the times the expected notes were given.
#include <gtest/gtest.h>

#include <cmath>

#include "CompileFixture.h"
#include "sound/practice/PieceClock.h"
#include "sound/practice/PitchLaneModel.h"

namespace swarodi {
namespace {

const SwaraLine* lineNamed(const std::vector<SwaraLine>& lines, const std::string& label) {
  for (const SwaraLine& line : lines)
    if (line.label == label) return &line;
  return nullptr;
}

TEST(MelamSwaraLines, EachSwaraOfTheMelamInThreeOctavesAsTheNotationSpellsThem) {
  FrequencyTable table;
  buildNaturalScale(table);
  MelamState melam;  // 29: ri2 ga3 ma1 da2 ni3
  const std::vector<SwaraLine> lines = melamSwaraLines(melam.SwaraVariants, table);
  ASSERT_EQ(lines.size(), 21u);
  struct Expected {
    const char* label;
    double cents;
  };
  for (const Expected& e : {Expected{"sa", 0.0}, {"pa", 702.0}, {"ga", 386.3}, {"ni", 1110.0}, {"pA", -498.0},
                            {"Sa", 1200.0}, {"Ga", 1586.3}}) {
    const SwaraLine* line = lineNamed(lines, e.label);
    ASSERT_NE(line, nullptr) << e.label;
    EXPECT_NEAR(line->cents, e.cents, 2.0) << e.label;
  }
  MelamState gowla;
  setMelamCodeFromNumber(gowla, 15);  // ri1 ga3 ma1 da1 ni3
  variantsFromCode(gowla.MelamCode, gowla.SwaraVariants);
  EXPECT_NEAR(lineNamed(melamSwaraLines(gowla.SwaraVariants, table), "ri")->cents, 90.2, 2.0);
}

class CompiledLane : public ::testing::Test {
 protected:
  CompiledLane() : fixture(3, 4) {}
  void compile(const std::string& text) {
    ASSERT_EQ(fixture.play(text), 0);
    const PlaySettings& s = fixture.program.settings;
    piece.saHz = compiledSaHz(s.sruthiPitch, s.pitchReference);
    end = appendTable(piece, fixture.program.table, s.sampleRate, 0.0, 0);
    lane.setSize(800, 120);
    lane.setExpected(piece, melamSwaraLines(fixture.program.melam.SwaraVariants, fixture.program.frequencies));
  }
  test::CompileFixture fixture;
  ExpectedPiece piece;
  double end = 0.0;
  PitchLaneModel lane;
};

TEST_F(CompiledLane, TheContourSitsOnItsSwarasLinesAndScrollsWithThePlace) {
  compile("sa ri ga ma pa da ni Sa -");
  const ExpectedNote& ga = piece.notes.at(2);
  const double middle = (ga.onsetSeconds + ga.steadyEndSeconds) / 2;
  lane.setPosition(middle);
  double gaLine = NAN;
  for (const PlacedLine& line : lane.lines())
    if (line.label == "ga") gaLine = line.y;
  ASSERT_FALSE(std::isnan(gaLine));
  // Under the place heard now, the contour is on ga's line.
  double under = NAN;
  for (const LanePath& path : lane.expectedPaths())
    for (size_t i = 1; i < path.size(); ++i)
      if (path[i - 1].x <= lane.nowX() && lane.nowX() <= path[i].x && path[i - 1].x < path[i].x)
        under = path[i - 1].y + (path[i].y - path[i - 1].y) * (lane.nowX() - path[i - 1].x) / (path[i].x - path[i - 1].x);
  EXPECT_NEAR(under, gaLine, 1.0);
  // One second later the same moment has moved an eighth of the width to the left.
  const double x = lane.xOf(middle);
  lane.setPosition(middle + 1.0);
  EXPECT_NEAR(lane.xOf(middle), x - 100.0, 1e-9);
  // The lines span the piece: lower than sa and higher than Sa are in, far ones out.
  std::vector<std::string> labels;
  for (const PlacedLine& line : lane.lines()) labels.push_back(line.label);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "nI"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Sa"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "pA"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "Ma"), labels.end());
}

TEST_F(CompiledLane, TheSungCurveBreaksWhereNoPitchWasHeardAndKeepsOnlyWhatIsInView) {
  compile("sa ri ga ma -");
  lane.setPosition(3.0);  // in view: 0.6 .. 8.6 s
  const std::vector<ContourPoint> sung = {{0.2, 100.0},  {1.00, 0.0},  {1.01, 10.0}, {1.02, NAN},
                                          {1.03, 20.0},  {1.04, 30.0}, {1.05, 1230.0} /* a slip an octave up */,
                                          {1.06, 35.0},  {1.07, 40.0}, {1.50, 40.0},  {1.51, 50.0},
                                          {1.40, 60.0} /* out of order: dropped */};
  lane.addSung(sung);
  const std::vector<LanePath> paths = lane.sungPaths();
  ASSERT_EQ(paths.size(), 5u);
  std::vector<size_t> sizes;
  for (const LanePath& path : paths) sizes.push_back(path.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 1, 2, 2}));
  EXPECT_NEAR(paths[0][0].y, lane.yOf(0.0), 1e-9);
  EXPECT_NEAR(paths[4][1].x, lane.xOf(1.51), 1e-9);
}

TEST_F(CompiledLane, TheExpectedCurveBreaksAtRests) {
  ExpectedPiece gaps;
  gaps.contour = {{0.0, 0.0}, {1.0, 0.0}, {1.0, NAN}, {2.0, 200.0}, {3.0, 200.0}, {3.0, NAN}};
  lane.setSize(800, 120);
  lane.setExpected(gaps, {});
  lane.setPosition(2.4);  // 0 .. 8 s
  EXPECT_EQ(lane.expectedPaths().size(), 2u);
}

TEST(PieceClock, BlockMomentsReadAsTheExpectedNotesTimesAcrossSegments) {
  test::CompileFixture fixture(3, 4);
  ExpectedPiece piece;
  PieceClock clock;
  const SampleClock rate(fixture.program.settings.sampleRate);
  EXPECT_FALSE(clock.secondsAt({0, 0, 0, 0, rate}));
  double start = 0.0;
  int segment = 0;
  for (const char* text : {"sa ri ga ma | pa da ni Sa -", "Sa ni da pa | ma ga ri sa -"}) {
    ASSERT_EQ(fixture.play(text), 0);
    const BlockTable& table = fixture.program.table;
    const size_t firstNote = piece.notes.size();
    const double segmentStart = start;
    start = appendTable(piece, table, rate.rate(), start, 0);
    clock.segmentCompiled(segment++, table);
    EXPECT_NEAR(*clock.secondsAt({0, 0, 0, 0, rate}), segmentStart, 1e-3);
    // Four notes a bar, a block a bar.
    ASSERT_EQ(table.lastBlockIndex, 1);
    for (int k = 0; k <= table.lastBlockIndex; ++k) {
      EXPECT_NEAR(*clock.secondsAt({k, 0, 0, 0, rate}), piece.notes[firstNote + 4 * k].onsetSeconds, 1e-3) << text << k;
      EXPECT_NEAR(*clock.secondsAt({k, 2205, 0, 0, rate, 0, 1.0, 2205}), piece.notes[firstNote + 4 * k].onsetSeconds + 0.2, 1e-3);
    }
    EXPECT_FALSE(clock.secondsAt({table.lastBlockIndex + 1, 0, 0, 0, rate}));
  }
}

// The play slowed to 80 % from the second bar and back to its speed from the third: the clock
// and the notes read the time as heard, stretched between the two changes only.
TEST(PieceClock, TheTimeAfterAChangeOfSpeedIsStretchedByIt) {
  test::CompileFixture fixture(3, 4);
  ASSERT_EQ(fixture.play("sa ri ga ma | pa da ni Sa | Sa ni da pa -"), 0);
  const BlockTable& table = fixture.program.table;
  ASSERT_GE(table.lastBlockIndex, 2);
  const SampleClock rate(fixture.program.settings.sampleRate);
  ExpectedPiece written;
  appendTable(written, table, rate.rate(), 0.0, 0);
  ASSERT_GE(written.notes.size(), 12u);
  PieceClock clock;
  clock.segmentCompiled(0, table);
  const double bar2 = written.notes[4].onsetSeconds, bar3 = written.notes[8].onsetSeconds;
  const double heardBar3 = bar2 + 1.25 * (bar3 - bar2);
  const int64_t tenth = rate.rate() / 10;
  struct Read {
    int block;
    double scale;
    double heard;
  };
  for (const Read& read : {Read{0, 1.0, 0.1}, {1, 1.25, bar2 + 0.1}, {2, 1.0, heardBar3 + 0.1}}) {
    EXPECT_NEAR(*clock.secondsAt({read.block, tenth, 0, 0, rate, 0, read.scale, tenth}), read.heard, 1e-3) << read.block;
  }
  EXPECT_EQ(clock.speedsHeard(), 2u);
  const ExpectedPiece heard = clock.heardPiece(written);
  EXPECT_NEAR(heard.notes[2].onsetSeconds, written.notes[2].onsetSeconds, 1e-9);
  EXPECT_NEAR(heard.notes[4].onsetSeconds, bar2, 1e-9);
  EXPECT_NEAR(heard.notes[6].endSeconds, bar2 + 1.25 * (written.notes[6].endSeconds - bar2), 1e-9);
  EXPECT_NEAR(heard.notes[10].onsetSeconds, heardBar3 + written.notes[10].onsetSeconds - bar3, 1e-9);
  EXPECT_NEAR(heard.lengthSeconds, written.lengthSeconds + 0.25 * (bar3 - bar2), 1e-9);
  ASSERT_EQ(heard.contour.size(), written.contour.size());
  for (size_t k = 0; k < heard.contour.size(); ++k)
    EXPECT_NEAR(heard.contour[k].seconds, clock.heardSeconds(written.contour[k].seconds), 1e-9);

  // The piece begun again is heard as written until its speed changes.
  clock.segmentCompiled(0, table);
  EXPECT_NEAR(*clock.secondsAt({2, 0, 0, 0, rate}), bar3, 1e-3);
  EXPECT_EQ(clock.speedsHeard(), 0u);
}

}  // namespace
}  // namespace swarodi
