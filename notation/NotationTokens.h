#pragma once
// The lexical side of the notation language: which characters begin and end a swara, which
// marks exist, where comments and directives run. The compile pass and the phrase compiler take
// their character classes from here, and the editor colours the same tokens, so the two never
// disagree about what a character is.
#include <cstdint>
#include <string_view>
#include <vector>

namespace swarodi {

enum class CharClass { Other, SwaraLetter, Vowel };

bool isSwaraLetter(char ch);
// A vowel after a swara letter completes the note; a third one makes it long.
bool isNoteVowel(char ch);
CharClass classifyNotationChar(char ch);

enum class TokenKind : uint8_t {
  SwaraLower,
  SwaraMiddle,
  SwaraUpper,
  Duration,     // ; , .
  Speed,        // ( )
  Gamakam,      // / \ % < > *
  ToneDigit,    // 1..9
  Comment,      // [ ... ], nested
  Directive,    // { ... }
  Bar,          // |
  Beat,         // +
  Toggle,       // $
  PhraseBreak,  // -
};

struct NotationToken {
  int start = 0;  // 0-based in the text handed in
  int length = 0;
  TokenKind kind = TokenKind::SwaraMiddle;
  bool operator==(const NotationToken&) const = default;
};

// What carries from one piece of text to the next (one editor line to the next).
struct TokenizerState {
  int commentDepth = 0;
  bool inDirective = false;
  bool operator==(const TokenizerState&) const = default;
};

// Appends the tokens of text to out; characters that are no token (blanks, stray letters) are left
// out. Blanks between a swara's letters belong to the swara, as the compiler drops them too.
void tokenizeNotation(std::string_view text, TokenizerState& state, std::vector<NotationToken>& out);

}  // namespace swarodi
