#pragma once
// A 28,000-character text with every kind of notation: the longest text a play is expected to meet.
#include <string>

namespace swarodi {

inline std::string longNotationText() {
  const std::string piece =
      "sa ri ga ma | pa da ni Sa [a comment [nested]] ; , . (sa ri ga ma) rii gaa - /Pa \\ma % ri <> * 3 "
      "+ sA rI gA mA pA dA nI - {m15 t30} Sa Ri Ga Ma Pa Da Ni $ ree nee Ree Nee rEE nEE | {t32}\n";
  std::string text;
  while (text.size() + piece.size() <= 28000) text += piece;
  text.resize(28000, ' ');
  return text;
}

}  // namespace swarodi
