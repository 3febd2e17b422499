#include "sound/practice/VerdictReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/JsonWriter.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi {

namespace {
double millisecondsRounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

std::string optionalNumber(const std::optional<double>& value) { return value ? jsonNumber(*value) : "null"; }

std::string_view writtenText(const NoteVerdict& v, std::string_view text) {
  const bool placed = v.editorStart >= 0 && static_cast<size_t>(v.editorStart) < text.size();
  return placed ? text.substr(static_cast<size_t>(v.editorStart), static_cast<size_t>(v.textLength)) : "";
}

std::optional<double> numberOrNull(const nlohmann::json& note, const char* key) {
  const auto found = note.find(key);
  if (found == note.end() || found->is_null()) return std::nullopt;
  if (!found->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
  return found->get<double>();
}

// Reports made before octaves were kept have none: the words then say only "in the wrong octave".
int octavesOf(const nlohmann::json& note) {
  const auto found = note.find("octaves");
  if (found == note.end()) return 0;
  if (!found->is_number_integer() || std::abs(found->get<int64_t>()) > 10)
    throw std::invalid_argument("\"octaves\" is not a whole number of octaves");
  return found->get<int>();
}

Verdict verdictNamed(const std::string& name) {
  for (const Verdict verdict : kAllVerdicts)
    if (name == verdictName(verdict)) return verdict;
  throw std::invalid_argument("\"" + name + "\" is no verdict");
}
}  // namespace

std::string verdictReport(const TakeScore& score, std::string_view text) {
  std::string notes = "[";
  for (const NoteVerdict& v : score.notes) {
    if (notes.size() > 1) notes += ",";
    notes += JsonObject()
                 .integer("index", v.index)
                 .text("text", writtenText(v, text))
                 .raw("start", jsonNumber(millisecondsRounded(v.startSeconds)))
                 .raw("pitchErrorCents", optionalNumber(v.pitchErrorCents))
                 .raw("onsetErrorMs", optionalNumber(v.onsetErrorMs))
                 .raw("contourDistance", optionalNumber(v.contourDistance))
                 .text("verdict", verdictName(v.verdict))
                 .integer("octaves", v.octaves)
                 .str();
  }
  notes += "]";
  std::vector<int> worst;
  for (const NoteVerdict& v : worstNotes(score, kWorstPlaces)) worst.push_back(v.index);
  JsonObject summary;
  for (const Verdict verdict : kAllVerdicts) summary.integer(verdictName(verdict), score.count(verdict));
  return JsonObject()
      .integer("result", 0)
      .raw("notes", notes)
      .raw("summary", summary.str())
      .raw("worst", jsonIntegers(worst.data(), worst.size()))
      .str();
}

std::string keptVerdictReport(const TakeScore& score, std::string_view text, size_t samples, int32_t sampleRate) {
  std::string report = verdictReport(score, text);
  report.pop_back();
  return report + ",\"take\":" +
         JsonObject().integer("samples", static_cast<int64_t>(samples)).integer("sampleRate", sampleRate).str() + "}";
}

bool verdictsOfRecording(const StoredVerdicts& stored, size_t samples, int32_t sampleRate) {
  return !stored.take || *stored.take == std::pair{samples, sampleRate};
}

std::optional<StoredVerdicts> readVerdictReport(std::string_view json, std::string& error) {
  const nlohmann::json report = nlohmann::json::parse(json, nullptr, false);
  if (report.is_discarded() || !report.is_object()) {
    error = "it is not JSON";
    return std::nullopt;
  }
  try {
    StoredVerdicts stored;
    const auto& notes = report.at("notes");
    if (!notes.is_array()) throw std::invalid_argument("\"notes\" is not a list");
    for (const nlohmann::json& note : notes) {
      NoteVerdict v;
      v.index = note.at("index").get<int>();
      if (v.index != static_cast<int>(stored.score.notes.size())) throw std::invalid_argument("the notes are out of order");
      v.editorStart = -1;
      v.startSeconds = note.at("start").get<double>();
      v.pitchErrorCents = numberOrNull(note, "pitchErrorCents");
      v.onsetErrorMs = numberOrNull(note, "onsetErrorMs");
      v.contourDistance = numberOrNull(note, "contourDistance");
      v.verdict = verdictNamed(note.at("verdict").get<std::string>());
      v.octaves = octavesOf(note);
      ++stored.score.counts[static_cast<size_t>(v.verdict)];
      stored.texts.push_back(note.at("text").get<std::string>());
      stored.score.notes.push_back(v);
    }
    for (const nlohmann::json& index : report.value("worst", nlohmann::json::array())) {
      const int k = index.get<int>();
      if (k < 0 || k >= static_cast<int>(stored.score.notes.size())) throw std::invalid_argument("a worst place is no note");
      stored.worst.push_back(k);
    }
    if (const auto take = report.find("take"); take != report.end())
      stored.take = std::pair{take->at("samples").get<size_t>(), take->at("sampleRate").get<int32_t>()};
    return stored;
  } catch (const std::exception& failure) {
    // nlohmann's own messages name its internals: say what is wrong in the report's terms.
    const std::string what = failure.what();
    error = what.find("[json.exception") == 0 ? "a note's fields are missing or of the wrong kind" : what;
    return std::nullopt;
  }
}

bool matchVerdicts(StoredVerdicts& stored, const ExpectedPiece& piece, std::string_view text) {
  if (stored.score.notes.size() != piece.notes.size()) return false;
  for (size_t k = 0; k < piece.notes.size(); ++k) {
    const ExpectedNote& note = piece.notes[k];
    NoteVerdict probe;
    probe.editorStart = note.editorStart;
    probe.textLength = note.textLength;
    if (stored.texts[k] != utf8FromWindows1252(writtenText(probe, text))) return false;
    if (std::abs(stored.score.notes[k].startSeconds - millisecondsRounded(note.onsetSeconds)) > 0.0015) return false;
  }
  for (size_t k = 0; k < piece.notes.size(); ++k) {
    stored.score.notes[k].editorStart = piece.notes[k].editorStart;
    stored.score.notes[k].textLength = piece.notes[k].textLength;
  }
  return true;
}

}  // namespace swarodi
