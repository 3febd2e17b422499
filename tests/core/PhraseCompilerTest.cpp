#include <gtest/gtest.h>

#include "CompileFixture.h"
#include "notation/PhraseCompiler.h"

namespace swarodi {
namespace {

class PhraseCompilerTest : public ::testing::Test {
 protected:
  PhraseCompilerTest() : phrases(fixture.program.compiler, fixture.program.melam, fixture.program.frequencies,
                                 fixture.program.settings) {
    fixture.program.compiler.tempoUnits = 512;
  }
  std::vector<int32_t> compile(const std::string& text) {
    result = phrases.compile(text, buffer);
    return {buffer.begin(), buffer.begin() + result.wordCount};
  }
  int32_t pitch(int variant, int position) const { return fixture.pitch(variant, position); }

  test::CompileFixture fixture;
  PhraseCompiler phrases;
  PhraseBuffer buffer{};
  PhraseResult result;
};

// Melam 29: Sa 0 at position 7, Ri 2 at 8, Ga 2 at 9; tone word 0 (instrument code 2).
TEST_F(PhraseCompilerTest, NotesTakeTheirGlideFromTheFollowingNote) {
  const int32_t sa = pitch(0, 7), ri = pitch(2, 8);
  const struct {
    const char* text;
    std::vector<int32_t> words;
    int32_t duration;
  } cases[] = {
      {"sa ri", {152, 0, sa, 512, 80, ri, 432}, 1104},
      {"sa ; ri", {152, 0, sa, 1536, 80, ri, 432}, 2128},
      {"saa", {151, 0, sa, 1024}, 1104},
      {"sa / / ri", {152, 0, sa, 512, 240, ri, 272}, 1104},
      {"sa % ri", {152, 0, sa, 512, 1, ri, 511}, 1104},
      {"sa .", {151, 0, sa, 768}, 848},
      {"sa <", {151, 0, 2649}, 0},
      {"sa >", {151, 0, 2584}, 0},
      {"re [a [b] c] ri", {152, 0, ri, 512, 80, ri, 432}, 1104},
      {"sa {m15} ri", {152, 0, sa, 512, 80, ri, 432}, 1104},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> words = compile(c.text);
    if (c.duration == 0) {  // only the pitch is of interest
      EXPECT_EQ(words[2], c.words[2]) << c.text;
      continue;
    }
    EXPECT_EQ(words, c.words) << c.text;
    EXPECT_EQ(result.duration, c.duration) << c.text;
  }
}

TEST_F(PhraseCompilerTest, RestsAndBrackets) {
  EXPECT_EQ(compile("; ,"), (std::vector<int32_t>{150, 1536}));
  EXPECT_EQ(result.duration, 1536);
  EXPECT_EQ(result.count, 1);
  EXPECT_EQ(compile(";  sa ri"), (std::vector<int32_t>{150, 1024})) << "notes in a rest are ignored";

  EXPECT_EQ(compile("(sa ri)"), (std::vector<int32_t>{152, 0, pitch(0, 7), 256, 80, pitch(2, 8), 176}));
  EXPECT_EQ(fixture.program.compiler.speedFactor, 1);
  compile("(");
  EXPECT_EQ(compile("sa"), (std::vector<int32_t>{151, 0, pitch(0, 7), 256})) << "speed carries across phrases";
}

TEST_F(PhraseCompilerTest, ApproachGlideSplitsTheFirstNote) {
  const int32_t sa = pitch(0, 7);
  EXPECT_EQ(compile("/sa"), (std::vector<int32_t>{152, 0, 2180, 0, 240, sa, 272}));
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(compile("\\sa"), (std::vector<int32_t>{152, 0, 3139, 0, 240, sa, 272}));
  compile("/");
  EXPECT_EQ(compile("sa"), (std::vector<int32_t>{152, 0, 2180, 0, 240, sa, 272})) << "the mark waits for a note";
  EXPECT_EQ(compile("sa"), (std::vector<int32_t>{151, 0, sa, 512}));
}

TEST_F(PhraseCompilerTest, VariantSwapMarksAndDigits) {
  fixture.program.melam.SwaraVariants = {0, 1, 0, 1, 0, 1, 0};  // melam 1
  EXPECT_EQ(compile("ri *")[2], pitch(2, 8));
  EXPECT_EQ(compile("sa *")[2], pitch(0, 7));

  EXPECT_EQ(compile("sa 3 ri")[1], 300);
  EXPECT_EQ(compile("sa ri")[1], 0);
  compile("7");
  EXPECT_EQ(compile("sa")[1], 700) << "a digit in a phrase without notes waits for the next tone word";

  EXPECT_EQ(compile("+ sa ri"), (std::vector<int32_t>{147, 152, 0, pitch(0, 7), 512, 80, pitch(1, 8), 432}));
  EXPECT_EQ(compile("$"), (std::vector<int32_t>{146, 150, 0}));
  EXPECT_EQ(compile("+$ ;"), (std::vector<int32_t>{146, 150, 1024}));
}

TEST_F(PhraseCompilerTest, TwentyNotesAtMost) {
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "sa ";
  compile(twenty);
  EXPECT_EQ(result.count, 20);
  EXPECT_EQ(result.wordCount, 61);
  compile(twenty + "ri");
  EXPECT_EQ(result.count, -1);
  compile("/" + twenty);
  EXPECT_EQ(result.count, -1) << "the gliding start counts as a note";
}

TEST_F(PhraseCompilerTest, HugeMarkCountsNeitherWrapNorOverflow) {
  compile("sa" + std::string(40000, ';'));
  EXPECT_GT(result.duration, kMaxPhraseDuration);
  compile(std::string(40000, ','));
  EXPECT_GT(result.duration, kMaxPhraseDuration);
  compile("sa" + std::string(5000, '<'));
  EXPECT_GT(buffer[2], 0);
  compile("sa" + std::string(1000, '/') + "ri");
  EXPECT_EQ(result.duration, 1104);
}

}  // namespace
}  // namespace swarodi
