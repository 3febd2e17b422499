#include "editing/TextFind.h"

#include <algorithm>

namespace swarodi {

namespace {
char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

int findTextFrom(std::string_view text, std::string_view what, int fromPos, bool ignoreCase) {
  if (fromPos < 1 || static_cast<size_t>(fromPos) > text.size() || what.empty()) return 0;
  const auto equal = [ignoreCase](char a, char b) { return ignoreCase ? foldCase(a) == foldCase(b) : a == b; };
  const auto from = text.begin() + (fromPos - 1);
  const auto at = std::search(from, text.end(), what.begin(), what.end(), equal);
  return at == text.end() ? 0 : static_cast<int>(at - text.begin()) + 1;
}

int TextFind::searchFrom(int fromPos) {
  const int found = findTextFrom(target_.findableText(), settings_.findText, fromPos, settings_.findCompareMode == 1);
  const int length = static_cast<int>(settings_.findText.size());
  if (found > 0) target_.selectFound(found - 1, length);
  nextFindPos_ = found + length;
  return found;
}

void TextFind::find() {
  target_.askFindText(settings_);
  if (settings_.findText.empty()) return;
  if (searchFrom(1) == 0) prompts_.message("Search string not found", notFoundTitle_);
}

void TextFind::findAgain() {
  if (nextFindPos_ == 0) {
    find();
    return;
  }
  searchFrom(nextFindPos_);
}

}  // namespace swarodi
