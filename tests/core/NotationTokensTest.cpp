#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/NotationTokens.h"
#include "notation/SwaraTables.h"

namespace swarodi {
namespace {

using K = TokenKind;

// Each token as its text and kind, so a table reads as the notation itself.
struct Piece {
  std::string text;
  TokenKind kind;
  bool operator==(const Piece&) const = default;
};

std::vector<Piece> pieces(const std::string& text, TokenizerState& state) {
  std::vector<NotationToken> tokens;
  tokenizeNotation(text, state, tokens);
  std::vector<Piece> out;
  for (const NotationToken& t : tokens) out.push_back({text.substr(t.start, t.length), t.kind});
  return out;
}

std::vector<Piece> pieces(const std::string& text) {
  TokenizerState state;
  return pieces(text, state);
}

TEST(NotationTokens, ClassesOverTheLanguage) {
  const struct {
    std::string text;
    std::vector<Piece> expected;
  } cases[] = {
      {"sA sa Sa SA", {{"sA", K::SwaraLower}, {"sa", K::SwaraMiddle}, {"Sa", K::SwaraUpper}, {"SA", K::SwaraUpper}}},
      {"rEE ree Ree RE", {{"rEE", K::SwaraLower}, {"ree", K::SwaraMiddle}, {"Ree", K::SwaraUpper}, {"RE", K::SwaraUpper}}},
      {"nE ne Nee", {{"nE", K::SwaraLower}, {"ne", K::SwaraMiddle}, {"Nee", K::SwaraUpper}}},
      // a long note takes its third vowel; a fourth is no part of it
      {"saa rii Gaaa", {{"saa", K::SwaraMiddle}, {"rii", K::SwaraMiddle}, {"Gaa", K::SwaraUpper}}},
      // blanks inside a swara are dropped by the compiler too
      {"s a", {{"s a", K::SwaraMiddle}}},
      {"si ra x", {}},
      {"sari", {{"sa", K::SwaraMiddle}, {"ri", K::SwaraMiddle}}},
      {"; , .", {{";", K::Duration}, {",", K::Duration}, {".", K::Duration}}},
      {"(sa)", {{"(", K::Speed}, {"sa", K::SwaraMiddle}, {")", K::Speed}}},
      {"/ \\ % < > *",
       {{"/", K::Gamakam}, {"\\", K::Gamakam}, {"%", K::Gamakam}, {"<", K::Gamakam}, {">", K::Gamakam},
        {"*", K::Gamakam}}},
      {"0 3 9", {{"3", K::ToneDigit}, {"9", K::ToneDigit}}},
      {"| + $ -", {{"|", K::Bar}, {"+", K::Beat}, {"$", K::Toggle}, {"-", K::PhraseBreak}}},
      {"[a [b] c] sa", {{"[a [b] c]", K::Comment}, {"sa", K::SwaraMiddle}}},
      {"{m29 t40}sa", {{"{m29 t40}", K::Directive}, {"sa", K::SwaraMiddle}}},
      {"{vf} ri", {{"{vf}", K::Directive}, {"ri", K::SwaraMiddle}}},
      // a comment mark inside a directive is the directive's; a brace inside a comment the comment's
      {"{t[40}ga", {{"{t[40}", K::Directive}, {"ga", K::SwaraMiddle}}},
      {"[{m5]ma", {{"[{m5]", K::Comment}, {"ma", K::SwaraMiddle}}},
  };
  for (const auto& c : cases) EXPECT_EQ(pieces(c.text), c.expected) << c.text;
}

TEST(NotationTokens, CommentsAndDirectivesCarryOverLines) {
  TokenizerState state;
  EXPECT_EQ(pieces("sa [one [two", state), (std::vector<Piece>{{"sa", K::SwaraMiddle}, {"[one [two", K::Comment}}));
  EXPECT_EQ(state, (TokenizerState{2, false}));
  EXPECT_EQ(pieces("still ] ri", state), (std::vector<Piece>{{"still ] ri", K::Comment}}));
  EXPECT_EQ(pieces("] ga {m1", state),
            (std::vector<Piece>{{"]", K::Comment}, {"ga", K::SwaraMiddle}, {"{m1", K::Directive}}));
  EXPECT_EQ(state, (TokenizerState{0, true}));
  EXPECT_EQ(pieces("5} pa", state), (std::vector<Piece>{{"5}", K::Directive}, {"pa", K::SwaraMiddle}}));
  EXPECT_EQ(state, TokenizerState{});
}

// The compiler reads swaras through the same table: every name of it is found and its octave
// is the one its position in the frequency table gives.
TEST(NotationTokens, SwaraNamesFindTheirOwnEntry) {
  const auto& names = swaraTables().swaraNames;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const int found = findSwaraName(names[i][0], names[i][1]);
    if (i == 21) {
      EXPECT_EQ(found, 14);  // the repeated "Sa" is never matched
      continue;
    }
    EXPECT_EQ(found, i) << names[i];
  }
  EXPECT_EQ(swaraOctave(22), SwaraOctave::Lower);
  EXPECT_EQ(swaraOctave(26), SwaraOctave::Middle);
  EXPECT_EQ(swaraOctave(27), SwaraOctave::Upper);
  EXPECT_EQ(findSwaraName('R', 'E'), 24);
  EXPECT_EQ(findSwaraName('s', 'i'), -1);
}

}  // namespace
}  // namespace swarodi
