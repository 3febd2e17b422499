#include "notation/NoteCount.h"

#include "common/NumericText.h"

namespace swarodi {

namespace {
// A tempo directive with more digits than 16 bits hold counts as out of range.
constexpr int32_t kTempoCap = 100000;
}  // namespace

NoteCountResult countNotes(std::string_view text, int16_t documentTempo) {
  NoteCountResult result;
  float total = 0.0f;
  float playDuration = 0.0f;
  float sectionUnits = 0.0f;
  float d = 1.0f;
  int32_t t = documentTempo;
  int notePart = 0;
  bool saTypeOpen = false;
  bool riTypeOpen = false;
  bool inComment = false;
  bool inDirective = false;
  bool readingTempo = false;

  auto vowel = [&](bool& open) {
    if (!open) return;
    if (notePart == 1 || notePart == 2) {
      total += d;
      sectionUnits += d;
    }
    ++notePart;
    if (notePart == 3) {
      open = false;
      notePart = 0;
    }
  };

  for (char c : text) {
    if (c >= 'A' && c <= 'S') c = static_cast<char>(c - 'A' + 'a');
    if (notePart > 0 && c != 'a' && c != 'i' && c != 'e' && c != ' ') {
      saTypeOpen = false;
      riTypeOpen = false;
      notePart = 0;
    }
    if (c == '{') {
      playDuration += static_cast<float>(t) * sectionUnits / 100.0f;
      inDirective = true;
      sectionUnits = 0.0f;
    }
    if (c == '}') {
      readingTempo = false;
      inDirective = false;
      if (t < 1 || t > 100) t = documentTempo;
    }
    if (c == '[') inComment = true;
    if (c == ']') inComment = false;
    if (inComment) continue;

    if (inDirective) {
      if (c == 't' || c == 'T') {
        readingTempo = true;
        t = 0;
      } else if (readingTempo && c >= '0' && c <= '9') {
        t = std::min(t * 10 + (c - '0'), kTempoCap);
      }
      continue;
    }
    switch (c) {
      case 's': case 'g': case 'm': case 'p': case 'd':
        saTypeOpen = true;
        if (notePart == 0) notePart = 1;
        break;
      case 'r': case 'n':
        riTypeOpen = true;
        if (notePart == 0) notePart = 1;
        break;
      case 'a':
        vowel(saTypeOpen);
        break;
      case 'i': case 'e':
        vowel(riTypeOpen);
        break;
      case ';':
        total += 2 * d;
        sectionUnits += 2 * d;
        notePart = 0;
        break;
      case ',':
        total += d;
        sectionUnits += d;
        notePart = 0;
        break;
      case '.':
        total += d / 2;
        sectionUnits += d / 2;
        break;
      case '(':
        d = d / 2;
        notePart = 0;
        break;
      case ')':
        d = 2 * d;
        notePart = 0;
        break;
      default:
        break;
    }
  }
  playDuration += static_cast<float>(t) * sectionUnits / 100.0f;
  result.total = total;
  result.playDuration = playDuration;
  result.label = withLeadingBlank(static_cast<double>(total));
  return result;
}

}  // namespace swarodi
