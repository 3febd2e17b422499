#pragma once
// Text passes beside the compile: cutting a play text at its instrument directives, and reading
// the tempo and melam a highlighted block's directives set, for display.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Prompts.h"

namespace swarodi {

constexpr int kMaxInstrumentDirectives = 50;  // so at most 51 segments

struct InstrumentSegments {
  // One spare entry: the search past the last directive writes its start one place on.
  std::array<std::string, kMaxInstrumentDirectives + 2> segmentTexts;  // each with "-" appended
  std::array<int16_t, kMaxInstrumentDirectives + 2> segmentInstruments{};
  std::array<int32_t, kMaxInstrumentDirectives + 2> segmentTextStarts{};  // 1-based, just after the "}"
};

// Fills the segments and returns their count; 0 or 1 means the text plays as one piece.
// A "}" before the first "{" is reported; later malformed directives, a directive that changes
// no instrument and more than 50 instrument directives give 0 silently.
int16_t splitInstrumentSegments(std::string_view text, int16_t menuInstrumentCode, InstrumentSegments& segments,
                                Prompts& prompts);

// The text without "[" .. "]" comments (no nesting: the first "]" ends one).
std::string stripComments(std::string_view text);

struct DirectiveDisplay {
  std::optional<int> tempo;  // 1..99
  std::optional<int> melam;  // 1..72
};

// The tempo after the first "t" and the melam after the first "m" following a "{".
DirectiveDisplay readDirectivesForDisplay(std::string_view text);

}  // namespace swarodi
