#include "editing/SelectLine.h"

#include <algorithm>

namespace swarodi {

EditorSelection lineSelectionAt(std::string_view text, int caretEditorPos) {
  const int size = static_cast<int>(text.size());
  int start = std::clamp(caretEditorPos, 0, size);
  while (start > 0 && text[start - 1] != '\n') --start;
  // A carriage return belongs to the line; a line feed (the editor's own line end) does not.
  const size_t lineEnd = text.find_first_of("\r\n", start);
  int end = size;
  if (lineEnd != std::string_view::npos) end = static_cast<int>(lineEnd) + (text[lineEnd] == '\r' ? 1 : 0);
  return {start, end - start};
}

}  // namespace swarodi
