#include "sound/practice/NotePhrase.h"

#include <algorithm>
#include <vector>

#include "notation/NotationTokens.h"

namespace swarodi {

namespace {
bool isSwara(TokenKind kind) {
  return kind == TokenKind::SwaraLower || kind == TokenKind::SwaraMiddle || kind == TokenKind::SwaraUpper;
}

bool isCut(TokenKind kind) {
  return kind == TokenKind::PhraseBreak || kind == TokenKind::Bar || kind == TokenKind::Beat ||
         kind == TokenKind::Toggle;
}

// The tone digit and the glide mark that wait, in the note-less phrases before a phrase, for
// its first note; tokens[first] is that note. A mark after a note belongs to that note's phrase,
// and a rest takes no glide.
std::string leadingMarks(const std::vector<NotationToken>& tokens, size_t first, std::string_view text) {
  size_t from = first;
  while (from > 0 && !isSwara(tokens[from - 1].kind)) --from;
  bool afterCut = from == 0;
  bool inRest = false;
  char digit = 0;
  char glide = 0;
  for (size_t k = from; k < first; ++k) {
    const TokenKind kind = tokens[k].kind;
    const char ch = text[static_cast<size_t>(tokens[k].start)];
    if (isCut(kind)) {
      afterCut = true;
      inRest = false;
    } else if (!afterCut) {
      continue;
    } else if (kind == TokenKind::Duration) {
      inRest = true;
    } else if (kind == TokenKind::ToneDigit) {
      digit = ch;
    } else if (kind == TokenKind::Gamakam && (ch == '/' || ch == '\\') && !inRest) {
      glide = ch;
    }
  }
  std::string marks;
  if (digit != 0) marks += digit;
  if (glide != 0) marks += glide;
  return marks;
}
}  // namespace

std::optional<NotePhrase> phraseOfNote(const ExpectedPiece& piece, int noteIndex, std::string_view text) {
  const auto& notes = piece.notes;
  if (noteIndex < 0 || static_cast<size_t>(noteIndex) >= notes.size()) return std::nullopt;
  size_t first = static_cast<size_t>(noteIndex);
  while (first > 0 && !notes[first].phraseStart) --first;
  size_t last = static_cast<size_t>(noteIndex);
  while (last + 1 < notes.size() && !notes[last + 1].phraseStart) ++last;
  const int32_t from = notes[first].editorStart;
  const int64_t lastEnd = int64_t{notes[last].editorStart} + notes[last].textLength;
  if (from < 0 || notes[last].editorStart < from || lastEnd > static_cast<int64_t>(text.size())) return std::nullopt;

  std::vector<NotationToken> tokens;
  TokenizerState state;
  tokenizeNotation(text, state, tokens);
  std::string directives;
  int speed = 0;
  size_t k = 0;
  for (; k < tokens.size() && tokens[k].start < from; ++k) {
    const NotationToken& t = tokens[k];
    if (t.kind == TokenKind::Directive) directives.append(text.substr(t.start, t.length));
    if (t.kind == TokenKind::Speed)
      speed = speedDepthAfter(speed, text[t.start]);
  }
  const std::string lead = leadingMarks(tokens, k, text);
  size_t to = text.size();
  for (; k < tokens.size(); ++k)
    if (tokens[k].start >= lastEnd &&
        (isCut(tokens[k].kind) || isSwara(tokens[k].kind) || tokens[k].kind == TokenKind::Directive)) {
      to = static_cast<size_t>(tokens[k].start);
      break;
    }
  while (to > static_cast<size_t>(lastEnd) &&
         (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r' || text[to - 1] == '\n'))
    --to;

  NotePhrase phrase;
  phrase.start = from;
  phrase.length = static_cast<int32_t>(to - static_cast<size_t>(from));
  phrase.playText = directives + std::string(static_cast<size_t>(speed), '(') + lead +
                    std::string(text.substr(static_cast<size_t>(from), phrase.length));
  return phrase;
}

}  // namespace swarodi
