// The phrase a place in a take plays: the compile's own phrase around the note, from its first
// note to the next separator, with what it needs to sound as it does in the piece.
#include <gtest/gtest.h>

#include <algorithm>

#include "CompileFixture.h"
#include "sound/practice/NotePhrase.h"

namespace swarodi {
namespace {

// The words of the note phrase whose first note is written at `at` (0-based), last glide left out.
std::vector<int32_t> phraseWords(const BlockTable& table, int32_t at) {
  for (int w = 2; w < table.blockTableFill; ++w)
    if (table.noteText[w].start == at + 1) {
      const int header = w - 2;
      const int notes = table.words[header] - word::kRest;
      return {table.words.begin() + header, table.words.begin() + header + 2 + 3 * notes - 1};
    }
  return {};
}

TEST(NotePhrase, IsTheCompiledPhraseAroundTheNoteWithWhatItSoundsWith) {
  const struct {
    const char* text;
    const char* note;  // the first note written so in the text
    const char* phrase;
    const char* played;
  } cases[] = {
      {"sa ri - ga ma pa | pa -", "ma", "ga ma pa", "ga ma pa"},
      {"sa ri - ga ma", "ga", "ga ma", "ga ma"},
      {"sa ri ; - ga -", "sa", "sa ri ;", "sa ri ;"},
      {"sa ri (ga ma) pa - da -", "ma", "sa ri (ga ma) pa", "sa ri (ga ma) pa"},
      {"sa - ((ga ma) - pa da) -", "da", "pa da)", "(pa da)"},
      {"{T60} sa ri - ga ma -", "ga", "ga ma", "{T60}ga ma"},
      {"sa - /ga ri -", "ri", "ga ri", "/ga ri"},
      {"sa - 3 ; - \\ ga ri -", "ga", "ga ri", "3\\ga ri"},
      {"sa / - ga -", "ga", "ga", "ga"},           // the glide mark belongs to sa's phrase
      {"sa - ; / ga -", "ga", "ga", "ga"},         // a rest takes no glide
      {"sa 4 - ga ri -", "ri", "ga ri", "ga ri"},  // the digit is sa's phrase's
      {"sa ri [not - here] ga - ma -", "ri", "sa ri [not - here] ga", "sa ri [not - here] ga"},
      {"sa ri + ga ma | pa -", "ma", "ga ma", "ga ma"},
  };
  for (const auto& c : cases) {
    test::CompileFixture fixture;
    ASSERT_EQ(fixture.play(c.text), 0) << c.text;
    ExpectedPiece piece;
    appendTable(piece, fixture.program.table, fixture.program.settings.sampleRate, 0.0, 0);
    const std::string& text = fixture.host.editor;  // as the play left it
    const auto at = static_cast<int32_t>(text.find(c.note));
    const auto note = std::find_if(piece.notes.begin(), piece.notes.end(),
                                   [&](const ExpectedNote& n) { return n.editorStart == at; });
    ASSERT_NE(note, piece.notes.end()) << c.text;
    const std::optional<NotePhrase> phrase = phraseOfNote(piece, note->index, text);
    ASSERT_TRUE(phrase) << c.text;
    EXPECT_EQ(text.substr(phrase->start, phrase->length), c.phrase) << c.text;
    EXPECT_EQ(phrase->playText, c.played) << c.text;
    // Played alone, it compiles to the very words it has in the piece.
    test::CompileFixture alone;
    ASSERT_EQ(alone.play(phrase->playText), 0) << c.text;
    const auto playedAt = static_cast<int32_t>(phrase->playText.size()) - phrase->length;
    const std::vector<int32_t> inPiece = phraseWords(fixture.program.table, phrase->start);
    EXPECT_FALSE(inPiece.empty()) << c.text;
    EXPECT_EQ(phraseWords(alone.program.table, playedAt), inPiece) << c.text;
  }
}

TEST(NotePhrase, NothingForANoteOutsideThePieceOrTheText) {
  test::CompileFixture fixture;
  ASSERT_EQ(fixture.play("sa ri ga -"), 0);
  ExpectedPiece piece;
  appendTable(piece, fixture.program.table, fixture.program.settings.sampleRate, 0.0, 0);
  EXPECT_FALSE(phraseOfNote(piece, -1, fixture.host.editor));
  EXPECT_FALSE(phraseOfNote(piece, 3, fixture.host.editor));
  EXPECT_FALSE(phraseOfNote(piece, 0, "sa"));  // another, shorter text
}

}  // namespace
}  // namespace swarodi
