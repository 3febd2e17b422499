#include "sound/practice/VerdictSummary.h"

#include <cmath>
#include <cstdio>

namespace swarodi {

namespace {
std::string rounded(double value) { return std::to_string(std::lround(std::abs(value))); }

std::string pitchWords(const NoteVerdict& v) {
  std::string words;
  if (v.octaves != 0)
    words = std::abs(v.octaves) == 1 ? (v.octaves > 0 ? "an octave high" : "an octave low")
                                     : rounded(v.octaves) + (v.octaves > 0 ? " octaves high" : " octaves low");
  else if (v.verdict == Verdict::Octave)
    words = "in the wrong octave";
  if (v.contourDistance) {
    if (!words.empty()) words += ", ";
    return words + "contour " + rounded(*v.contourDistance) + " cents away";
  }
  if (!v.pitchErrorCents || std::lround(*v.pitchErrorCents) == 0) return words.empty() ? "in tune" : words;
  if (!words.empty()) words += " and ";
  const bool one = std::lround(std::abs(*v.pitchErrorCents)) == 1;
  return words + rounded(*v.pitchErrorCents) + (one ? " cent" : " cents") + (*v.pitchErrorCents > 0 ? " sharp" : " flat");
}
}  // namespace

std::array<int, 5> verdictShares(const TakeScore& score) {
  std::array<int, 5> shares{};
  const size_t total = score.notes.size();
  if (total == 0) return shares;
  // Largest remainders, so that the shares add up to exactly 100.
  std::array<double, 5> rest{};
  int given = 0;
  for (size_t k = 0; k < shares.size(); ++k) {
    const double exact = 100.0 * score.counts[k] / static_cast<double>(total);
    shares[k] = static_cast<int>(std::floor(exact));
    rest[k] = exact - shares[k];
    given += shares[k];
  }
  for (; given < 100; ++given) {
    size_t most = 0;
    for (size_t k = 1; k < rest.size(); ++k)
      if (rest[k] > rest[most]) most = k;
    ++shares[most];
    rest[most] = -1.0;
  }
  return shares;
}

std::string sharesCaption(const TakeScore& score) {
  const std::array<int, 5> shares = verdictShares(score);
  std::string caption;
  for (const Verdict verdict : kAllVerdicts) {
    if (!caption.empty()) caption += ", ";
    caption += std::string(verdictCaption(verdict)) + " " + std::to_string(shares[static_cast<size_t>(verdict)]) + " %";
  }
  return caption;
}

const char* verdictCaption(Verdict verdict) {
  switch (verdict) {
    case Verdict::Good: return "Good";
    case Verdict::Fair: return "Fair";
    case Verdict::Off: return "Off";
    case Verdict::Octave: return "Octave";
    case Verdict::Missing: return "Missing";
  }
  return "";
}

std::string placeCaption(const NoteVerdict& v, std::string_view written) {
  char start[32];
  std::snprintf(start, sizeof start, "%.2f s", v.startSeconds);
  std::string caption = std::string(written.empty() ? "note" : written) + " at " + start + ": ";
  if (v.verdict == Verdict::Missing) return caption + "not heard";
  caption += pitchWords(v);
  if (v.onsetErrorMs && std::lround(*v.onsetErrorMs) != 0)
    caption += ", " + rounded(*v.onsetErrorMs) + (*v.onsetErrorMs > 0 ? " ms late" : " ms early");
  return caption;
}

bool thresholdsInOrder(const ScoreThresholds& t) { return t.fairCents >= t.goodCents && t.fairMs >= t.goodMs; }

}  // namespace swarodi
