#pragma once
// The lexical side of the notation language: which characters begin and end a swara, which
// marks exist, where comments and directives run. The compile pass and the phrase compiler take
// their character classes from here, and the editor colours the same tokens, so the two never
// disagree about what a character is.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace swarodi {

enum class CharClass : uint8_t { Other, SwaraLetter, Vowel };

// The compile pass asks this of every character, so it is one table look-up.
inline CharClass classifyNotationChar(char ch) {
  static constexpr auto kClasses = [] {
    std::array<CharClass, 256> classes{};
    for (char c : std::string_view("srgmpdnSRGMPDN")) classes[static_cast<unsigned char>(c)] = CharClass::SwaraLetter;
    for (char c : std::string_view("aieAIE")) classes[static_cast<unsigned char>(c)] = CharClass::Vowel;
    return classes;
  }();
  return kClasses[static_cast<unsigned char>(ch)];
}

inline bool isSwaraLetter(char ch) { return classifyNotationChar(ch) == CharClass::SwaraLetter; }
// A vowel after a swara letter completes the note; a third one makes it long.
inline bool isNoteVowel(char ch) { return classifyNotationChar(ch) == CharClass::Vowel; }

// How deep a run of "(" goes as the compile counts it: its speed factor stops doubling at 16384.
constexpr int kDeepestSpeed = 14;
inline int speedDepthAfter(int depth, char bracket) {
  return bracket == '(' ? (depth < kDeepestSpeed ? depth + 1 : depth) : (depth > 0 ? depth - 1 : 0);
}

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
