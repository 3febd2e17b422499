#include "sound/practice/NotePhrase.h"

#include <algorithm>
#include <vector>

#include "notation/NotationTokens.h"

namespace swarodi {

namespace {
// A speed mark doubles at most this often: the compiler's factor stops at 16384.
constexpr int kDeepestSpeed = 14;

bool isSwara(TokenKind kind) {
  return kind == TokenKind::SwaraLower || kind == TokenKind::SwaraMiddle || kind == TokenKind::SwaraUpper;
}

bool endsPhrase(TokenKind kind) {
  return kind == TokenKind::PhraseBreak || kind == TokenKind::Bar || kind == TokenKind::Beat ||
         kind == TokenKind::Toggle || kind == TokenKind::Directive || isSwara(kind);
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
    if (t.kind == TokenKind::Speed) speed = text[t.start] == '(' ? std::min(speed + 1, kDeepestSpeed) : std::max(speed - 1, 0);
  }
  // A glide mark before a phrase's first note (not within a rest) starts that note from below or above.
  std::string approach;
  if (k > 0 && tokens[k - 1].kind == TokenKind::Gamakam && (text[tokens[k - 1].start] == '/' || text[tokens[k - 1].start] == '\\') &&
      (k < 2 || tokens[k - 2].kind != TokenKind::Duration))
    approach = text[tokens[k - 1].start];

  size_t to = text.size();
  for (; k < tokens.size(); ++k)
    if (tokens[k].start >= lastEnd && endsPhrase(tokens[k].kind)) {
      to = static_cast<size_t>(tokens[k].start);
      break;
    }
  while (to > static_cast<size_t>(lastEnd) && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r' || text[to - 1] == '\n'))
    --to;

  NotePhrase phrase;
  phrase.start = from;
  phrase.length = static_cast<int32_t>(to - static_cast<size_t>(from));
  phrase.playText = directives + std::string(static_cast<size_t>(speed), '(') + approach +
                    std::string(text.substr(static_cast<size_t>(from), phrase.length));
  return phrase;
}

}  // namespace swarodi
