#include "editing/SelectLine.h"

#include <algorithm>

namespace swarodi {

EditorSelection lineSelectionAt(std::string_view text, int caretEditorPos) {
  const int size = static_cast<int>(text.size());
  int start = std::clamp(caretEditorPos, 0, size);
  while (start > 0 && text[start - 1] != '\n') --start;
  const size_t cr = text.find('\r', start);
  const int end = cr == std::string_view::npos ? size : static_cast<int>(cr) + 1;
  return {start, end - start};
}

}  // namespace swarodi
