#include "common/StringLists.h"

#include "common/NumericText.h"

namespace swarodi {

int splitList(std::string_view text, char separator, std::vector<std::string>& out) {
  out.clear();
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(from));
      break;
    }
    out.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  return static_cast<int>(out.size());
}

int splitIntegerList(std::string_view text, char separator, std::vector<int16_t>& out) {
  std::vector<std::string> pieces;
  splitList(text, separator, pieces);
  out.clear();
  for (const auto& piece : pieces) out.push_back(clampToInt16(roundHalfEven(numericValue(piece))));
  return static_cast<int>(out.size());
}

int extractNumbers(std::string_view text, std::vector<int32_t>& list, int a) {
  bool inRun = false;
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') {
      if (a < 0 || a >= static_cast<int>(list.size())) return -(a + 1);
      if (!inRun) list[a] = 0;
      const int64_t grown = static_cast<int64_t>(list[a]) * 10 + (ch - '0');
      list[a] = grown > INT32_MAX ? INT32_MAX : static_cast<int32_t>(grown);
      inRun = true;
    } else if (inRun) {
      ++a;
      inRun = false;
    }
  }
  return a + 1;
}

}  // namespace swarodi
