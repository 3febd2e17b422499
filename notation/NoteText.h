#pragma once
// Where a note stands in its play text.
#include <cstdint>

namespace swarodi {

struct NoteTextSpan {
  int32_t start = 0;  // 1-based in the play text; 0 for no note
  int32_t length = 0;
  bool operator==(const NoteTextSpan&) const = default;
};

}  // namespace swarodi
