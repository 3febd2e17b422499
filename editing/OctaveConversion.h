#pragma once
// Moving a selected passage one octave up or down by rewriting the letter case that carries the
// octave. The rule knows only letter pairs, so comments and directives change like notes.
#include <optional>
#include <string>
#include <string_view>

#include "common/Prompts.h"

namespace swarodi {

enum class OctaveDirection { Up, Down };

struct OctaveRewrite {
  std::string text;
  // The passage held both a converted middle-octave note and a note of the far octave.
  bool mixedOctaves = false;
};

// The rewrite of `selection` with its trailing blanks left as they were.
OctaveRewrite rewriteOctave(std::string_view selection, OctaveDirection direction);

// The whole command: its message for a too-short selection, its question for a mixed passage.
// Returns the replacement for the selection, or nothing when the text stays as it is.
std::optional<std::string> convertOctave(std::string_view selection, OctaveDirection direction, Prompts& prompts);

}  // namespace swarodi
