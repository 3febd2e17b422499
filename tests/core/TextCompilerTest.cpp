#include <gtest/gtest.h>

#include "CompileFixture.h"

namespace swarodi {
namespace {

using Words = std::vector<int32_t>;
using Index = std::vector<int16_t>;
using TextIndex = std::vector<int32_t>;

class TextCompilerTest : public ::testing::Test {
 protected:
  int32_t sa() const { return fixture.pitch(0, 7); }
  int32_t ri() const { return fixture.pitch(2, 8); }
  int32_t ga() const { return fixture.pitch(2, 9); }
  test::CompileFixture fixture;
};

TEST_F(TextCompilerTest, BarClosesABlock) {
  EXPECT_EQ(fixture.play("sa ri | ga"), 0);
  EXPECT_EQ(fixture.words(), (Words{152, 0, sa(), 512, 80, ri(), 432, 149, 151, 0, ga(), 512, 149, 139, 139}));
  EXPECT_EQ(fixture.program.table.lastBlockIndex, 1);
  EXPECT_EQ(fixture.blockStarts(), (Index{0, 8, 13}));
  EXPECT_EQ(fixture.blockTextStarts(), (TextIndex{1, 8, 11}));
  EXPECT_EQ(fixture.program.compiler.blockDurationLimit, 650);
  EXPECT_TRUE(fixture.prompts.shown.empty());
}

TEST_F(TextCompilerTest, ThaalamMarksOpenTheNextBlock) {
  const struct {
    const char* text;
    Words words;
    TextIndex textStarts;
  } cases[] = {
      {"sa ri +ga", {152, 0, sa(), 512, 80, ri(), 432, 149, 147, 151, 0, ga(), 512, 149, 139, 139}, {1, 7, 11}},
      {"sa ri + ga",
       {152, 0, sa(), 512, 80, ri(), 432, 149, 147, 150, 0, 151, 0, ga(), 512, 149, 139, 139},
       {1, 7, 12}},
      {"+sa", {149, 147, 151, 0, sa(), 512, 149, 139, 139}, {1, 1, 5}},
      {"$ sa", {149, 146, 150, 0, 151, 0, sa(), 512, 149, 139, 139}, {1, 1, 6}},
      {"- ;", {150, 1024, 149, 139, 139}, {1, 4}},
      {"sa |", {151, 0, sa(), 512, 149, 149, 139, 139}, {1, 5, 5}},
      {"; ; sa ri", {150, 2048, 152, 0, sa(), 512, 80, ri(), 432, 149, 139, 139}, {1, 10}},
      {"sa ri - ga", {152, 0, sa(), 512, 80, ri(), 432, 151, 0, ga(), 512, 149, 139, 139}, {1, 11}},
  };
  for (const auto& c : cases) {
    test::CompileFixture fresh;
    EXPECT_EQ(fresh.play(c.text), 0) << c.text;
    EXPECT_EQ(fresh.words(), c.words) << c.text;
    EXPECT_EQ(fresh.blockTextStarts(), c.textStarts) << c.text;
  }
}

TEST_F(TextCompilerTest, MarkHeldWithARestInASegmentText) {
  EXPECT_EQ(fixture.compileRaw("+ ; sa-"), 0);
  EXPECT_EQ(fixture.words(), (Words{149, 147, 150, 1024, 149, 139, 139}));
}

TEST_F(TextCompilerTest, BracketPhraseChangesSpeedOnly) {
  fixture.play("(sa ri ga ma)");
  EXPECT_EQ(fixture.words()[3], 256);
  EXPECT_EQ(fixture.program.table.lastBlockIndex, 0);
}

TEST_F(TextCompilerTest, MelamDirectives) {
  fixture.play("{m15}ri");
  EXPECT_EQ(fixture.words()[2], fixture.pitch(1, 8));
  EXPECT_EQ(fixture.host.melamLabel, " ");
  EXPECT_EQ(fixture.program.melam.melamNumber, 15);
  EXPECT_EQ(fixture.program.melam.MelamCode, "0121012");

  test::CompileFixture unset;  // melamNumber is still 0: an out-of-range directive keeps the code
  unset.play("{m99}ri");
  EXPECT_EQ(unset.program.melam.MelamCode, "0221022");

  test::CompileFixture chosen;
  chosen.program.melam.melamNumber = 1;
  chosen.play("{m99}ri {m70000}");
  EXPECT_EQ(chosen.program.melam.MelamCode, "0101010") << "recomputed from the unchanged number";
  EXPECT_EQ(chosen.words()[2], chosen.pitch(1, 8));
}

TEST_F(TextCompilerTest, TempoDirectives) {
  fixture.compileRaw("{t40}sa-");
  EXPECT_FALSE(fixture.host.tempoBoxVisible) << "shown again only when the play is over";
  EXPECT_EQ(fixture.host.tempoBox, "40");
  EXPECT_EQ(fixture.program.compiler.tempoUnits, 640);
  EXPECT_EQ(fixture.words()[3], 640);

  test::CompileFixture zero;
  zero.compileRaw("{t0}sa {t40000}-");
  EXPECT_FALSE(zero.host.tempoBoxVisible);
  EXPECT_EQ(zero.host.tempoBox, "32");
  EXPECT_EQ(zero.words()[3], 512);

  test::CompileFixture both;
  both.play("{m22 t40}ri");
  EXPECT_EQ(both.program.melam.melamNumber, 22);
  EXPECT_EQ(both.host.tempoBox, "40");
}

// Each block keeps the tempo its first phrase was compiled at, for its beats: the tempo its
// notes have (a directive read before a phrase is cut applies to that phrase).
TEST_F(TextCompilerTest, EveryBlockRecordsItsTempo) {
  EXPECT_EQ(fixture.play("sa ri | {t40} ga | pa {t20} | ma"), 0);
  const BlockTable& table = fixture.program.table;
  ASSERT_EQ(table.lastBlockIndex, 3);
  const auto& tempo = table.blockTempoUnits;
  EXPECT_EQ((std::vector<int16_t>(tempo.begin(), tempo.begin() + 4)), (std::vector<int16_t>{512, 640, 320, 320}));
  for (int block = 1; block <= 3; ++block)
    EXPECT_EQ(table.words[table.blockStart[block] + 3], tempo[block]) << "the steady part of block " << block;
}

TEST_F(TextCompilerTest, TempoBoxOutOfRange) {
  const struct {
    const char* box;
    const char* shown;
    int16_t units;
  } cases[] = {{"0", "20", 320}, {"", "20", 320}, {"250", "100", 1600}, {"7.5", "7.5", 120}};
  for (const auto& c : cases) {
    test::CompileFixture fresh;
    fresh.host.tempoBox = c.box;
    fresh.play("sa");
    EXPECT_EQ(fresh.host.tempoBox, c.shown) << c.box;
    EXPECT_EQ(fresh.program.compiler.tempoUnits, c.units) << c.box;
  }
}

TEST_F(TextCompilerTest, LongTextsSplitIntoBlocks) {
  fixture.host.tempoBox = "100";  // u = 1600: three long notes last 9680 units
  fixture.play("saa saa saa");
  EXPECT_EQ(fixture.words()[0], 149) << "a first phrase above the limit leaves block 0 empty";
  EXPECT_EQ(fixture.program.table.lastBlockIndex, 1);

  test::CompileFixture many;  // each phrase lasts 2128 units; three fill 6384 of 6400
  many.play("sa;ri - sa;ri - sa;ri - sa;ri - sa;ri");
  EXPECT_EQ(many.program.table.lastBlockIndex, 1);
  EXPECT_EQ(many.blockTextStarts(), (TextIndex{1, 25, 38})) << "the fourth phrase opens block 1";
}

TEST_F(TextCompilerTest, RefusedPhrasesAreSelectedAndReported) {
  std::string text = "ga ma - ";
  for (int i = 0; i < 21; ++i) text += "sa ";
  fixture.host.editor = "xx";
  fixture.host.selStart = 0;
  EXPECT_EQ(fixture.play(text), -1);
  ASSERT_EQ(fixture.prompts.shown.size(), 1u);
  EXPECT_EQ(fixture.prompts.shown[0].title, "SWARODI");
  EXPECT_EQ(fixture.prompts.shown[0].text, text.substr(8) + "\r\n Phrase exceeds 20 notes - split suitably");
  EXPECT_EQ(fixture.host.selectionStart(), 8);
  EXPECT_EQ(fixture.host.selectionLength(), static_cast<int>(text.size()) - 7);
  EXPECT_EQ(fixture.program.play.compiledTextValid, 0);
  EXPECT_TRUE(fixture.host.buttonEnabled[kPlayButton]);
  EXPECT_FALSE(fixture.host.controlsLocked);

  test::CompileFixture longPhrase;
  longPhrase.host.tempoBox = "100";
  EXPECT_EQ(longPhrase.play("saa saa saa saa saa"), -1);
  ASSERT_EQ(longPhrase.prompts.shown.size(), 1u);
  EXPECT_EQ(longPhrase.prompts.shown[0].text, "saa saa saa saa saa\r\nPhrase duration exceeds maximum - split suitably ");
}

TEST_F(TextCompilerTest, StopEndsTheCompileAtTheNextCharacter) {
  fixture.pump.stopAt = 5;
  EXPECT_EQ(fixture.play("sa ri ga ma pa"), -2);
  EXPECT_EQ(fixture.pump.yields, 5);
  EXPECT_TRUE(fixture.prompts.shown.empty());
}

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(TextCompilerTest, TooManyBlocksByLength) {
  fixture.host.tempoBox = "100";  // every "saa" phrase (3280 units) after the first in a block cuts
  EXPECT_EQ(fixture.play(repeated("saa-", 1300)), 0);
  ASSERT_EQ(fixture.prompts.shown.size(), 1u);
  EXPECT_EQ(fixture.prompts.shown[0], (ShownMessage{"Total number of blocks exceeds maximum", std::nullopt}));
  EXPECT_EQ(fixture.program.table.lastBlockIndex, 1200);
  const Words words = fixture.words();
  EXPECT_EQ(Words(words.end() - 7, words.end()), (Words{151, 0, fixture.pitch(0, 7), 3200, 149, 139, 139}));
  EXPECT_EQ(fixture.program.table.blockStart[1201], fixture.program.table.blockTableFill + 1);
}

TEST_F(TextCompilerTest, TooManyBlocksByMarks) {
  EXPECT_EQ(fixture.play(repeated("sa|", 1300)), 0);
  ASSERT_EQ(fixture.prompts.shown.size(), 1u);
  EXPECT_EQ(fixture.prompts.shown[0], (ShownMessage{"Number of blocks exceeds maximum", std::nullopt}));
  EXPECT_EQ(fixture.program.table.lastBlockIndex, 1201);
  const Words words = fixture.words();
  EXPECT_EQ(Words(words.end() - 5, words.end()), (Words{512, 149, 149, 139, 139}));
}

TEST_F(TextCompilerTest, TooMuchData) {
  fixture.host.tempoBox = "1";
  const std::string twenty = "sa ri ga ma pa da ni Sa Ri Ga Ma Pa Da Ni sa ri ga ma pa da-";
  EXPECT_EQ(fixture.play(repeated(twenty, 400)), 0);
  ASSERT_EQ(fixture.prompts.shown.size(), 1u);
  EXPECT_EQ(fixture.prompts.shown[0], (ShownMessage{"Total data exceeds maximum permitted", "SWARODI"}));
  const int fill = fixture.program.table.blockTableFill;
  EXPECT_LT(fill, 20000);
  EXPECT_GT(fill + 61, 20000) << "only the phrase that did not fit was withdrawn";
  const Words words = fixture.words();
  EXPECT_EQ(Words(words.end() - 3, words.end()), (Words{149, 139, 139}));
}

}  // namespace
}  // namespace swarodi
