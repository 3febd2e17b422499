#pragma once
// The phrase a judged note stands in, as the compile cut the piece into phrases, and a text that
// plays that phrase alone as it sounds in the piece.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sound/practice/ExpectedNotes.h"

namespace swarodi {

struct NotePhrase {
  int32_t start = 0;   // 0-based in the text: its first note
  int32_t length = 0;  // up to the next separator, blanks before it left out
  // The directives and the speed in force where it stands, the tone digit and glide mark that
  // wait for its first note, then the phrase.
  std::string playText;
};

// Nothing when the note is not one of the piece's or its phrase is not in this text.
std::optional<NotePhrase> phraseOfNote(const ExpectedPiece& piece, int noteIndex, std::string_view text);

}  // namespace swarodi
