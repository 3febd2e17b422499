#include "editing/OctaveConversion.h"

namespace swarodi {

namespace {
bool isLowerSwaraLetter(char c) { return std::string_view("srgmpdn").find(c) != std::string_view::npos; }
bool isUpperSwaraLetter(char c) { return std::string_view("SRGMPDN").find(c) != std::string_view::npos; }
bool isLowerVowel(char c) { return c == 'a' || c == 'i' || c == 'e'; }
bool isUpperVowel(char c) { return c == 'A' || c == 'I' || c == 'E'; }
char toLower(char c) { return static_cast<char>(c - 'A' + 'a'); }
char toUpper(char c) { return static_cast<char>(c - 'a' + 'A'); }

// Returns whether the pair at `i` was a middle-octave note that moved, or a far-octave note.
struct PairSeen {
  bool converted = false;
  bool farOctave = false;
};

PairSeen octaveUpAt(std::string& s, size_t i) {
  char& c1 = s[i];
  char& c2 = s[i + 1];
  if (isUpperSwaraLetter(c1)) return {false, true};
  if (!isLowerSwaraLetter(c1)) return {};
  if (isLowerVowel(c2)) {
    c1 = toUpper(c1);
    return {true, false};
  }
  if (isUpperVowel(c2)) {
    c2 = toLower(c2);
    if (i + 2 < s.size() && isUpperVowel(s[i + 2])) s[i + 2] = toLower(s[i + 2]);
  }
  return {};
}

PairSeen octaveDownAt(std::string& s, size_t i) {
  char& c1 = s[i];
  char& c2 = s[i + 1];
  if (isUpperSwaraLetter(c1)) {
    c1 = toLower(c1);
    if (isUpperVowel(c2)) c2 = toLower(c2);
    return {};
  }
  if (!isLowerSwaraLetter(c1)) return {};
  if (isUpperVowel(c2)) return {false, true};
  if (isLowerVowel(c2)) {
    c2 = toUpper(c2);
    if (i + 2 < s.size() && isLowerVowel(s[i + 2])) s[i + 2] = toUpper(s[i + 2]);
    return {true, false};
  }
  return {};
}
}  // namespace

OctaveRewrite rewriteOctave(std::string_view selection, OctaveDirection direction) {
  const size_t kept = selection.find_last_not_of(' ');
  const size_t noteLength = kept == std::string_view::npos ? 0 : kept + 1;
  OctaveRewrite result{std::string(selection.substr(0, noteLength)), false};
  bool converted = false;
  bool farOctave = false;
  for (size_t i = 0; i + 1 < result.text.size(); ++i) {
    const PairSeen seen = direction == OctaveDirection::Up ? octaveUpAt(result.text, i) : octaveDownAt(result.text, i);
    converted = converted || seen.converted;
    farOctave = farOctave || seen.farOctave;
  }
  result.mixedOctaves = converted && farOctave;
  result.text.append(selection.size() - noteLength, ' ');
  return result;
}

std::optional<std::string> convertOctave(std::string_view selection, OctaveDirection direction, Prompts& prompts) {
  if (selection.size() < 2) {
    prompts.message("No block is selected: select a block for conversion");
    return std::nullopt;
  }
  OctaveRewrite rewrite = rewriteOctave(selection, direction);
  if (rewrite.mixedOctaves) {
    const char* question =
        direction == OctaveDirection::Up
            ? "The phrase contains both madhya and thaara sthaayi - only madhya sthaayi will be converted and "
              "distort the music - are you sure?"
            : "The phrase contains both madhya and mandhra sthaayi - only madhya sthaayi will be converted and "
              "distort the music - are you sure?";
    if (prompts.message(question, std::nullopt, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok)
      return std::nullopt;
  }
  return std::move(rewrite.text);
}

}  // namespace swarodi
