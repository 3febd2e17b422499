#pragma once
// The verdicts of a take as JSON: what score prints and what a kept take carries beside its
// recording, and the reading of it back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/practice/TakeScore.h"

namespace swarodi {

// How many of the notes furthest off a report lists.
constexpr size_t kWorstPlaces = 5;

// One line of JSON; each note's "text" is its written text (Windows-1252) in `text`.
std::string verdictReport(const TakeScore& score, std::string_view text);
// The report a kept take carries: also the length and rate of its recording, so that verdicts
// left beside another recording of the same name are not taken for its own.
std::string keptVerdictReport(const TakeScore& score, std::string_view text, size_t samples, int32_t sampleRate);

struct StoredVerdicts {
  TakeScore score;                 // text positions unknown until matched with a piece
  std::vector<std::string> texts;  // each note's written text, UTF-8
  std::vector<int> worst;          // note indexes, worst first
  std::optional<std::pair<size_t, int32_t>> take;  // samples and rate, in a kept take's report
};

// Nothing, with the reason in error, when the bytes are not such a report.
std::optional<StoredVerdicts> readVerdictReport(std::string_view json, std::string& error);

// True when the report was made of this piece and text: the same notes, written the same, at
// the same moments. The verdicts then take the piece's text positions.
bool matchVerdicts(StoredVerdicts& stored, const ExpectedPiece& piece, std::string_view text);
// False when the report names another recording than this one.
bool verdictsOfRecording(const StoredVerdicts& stored, size_t samples, int32_t sampleRate);

}  // namespace swarodi
