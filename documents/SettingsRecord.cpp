#include "documents/SettingsRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/NumericText.h"
#include "documents/InputFields.h"
#include "documents/RecentFiles.h"

namespace swarodi {

namespace {
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : fields_(bytes) {}

  template <typename Int>
  void integer(Int& out) {
    const auto value = number();
    if (!value) return;
    const int64_t rounded = roundHalfEven(*value);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) {
      failed = true;
      return;
    }
    out = static_cast<Int>(rounded);
  }

  void real(float& out) {
    const auto value = number();
    if (!value) return;
    if (std::fabs(*value) > std::numeric_limits<float>::max()) {
      failed = true;
      return;
    }
    out = static_cast<float>(*value);
  }

  std::string textOrEmpty() {
    const auto field = fields_.next();
    return field ? field->text : std::string();
  }

  bool failed = false;

 private:
  std::optional<double> number() {
    if (failed) return std::nullopt;
    const auto field = fields_.next();
    const auto value = field && !field->quoted ? strictNumber(field->text) : std::nullopt;
    if (!value) failed = true;
    return value;
  }

  InputFields fields_;
};

std::string realText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : "0";
}
}  // namespace

std::optional<SettingsFileContent> parseSettingsFile(std::string_view bytes) {
  RecordReader reader(bytes);
  SettingsFileContent content;
  SettingsRecord& r = content.record;
  reader.integer(r.saveSettingsOnExit);
  reader.integer(r.reservedSetting);
  reader.integer(r.instrumentCode);
  reader.integer(r.sruthiIndex);
  reader.integer(r.thaalamMode);
  reader.integer(r.beatInstrumentIndex);
  reader.integer(r.beatPitchIndex);
  reader.integer(r.sruthiVolume);
  reader.integer(r.useCourierFont);
  reader.real(r.editorFontSize);
  reader.integer(r.masterVolume);
  reader.integer(r.showPlayBlockChecked);
  reader.integer(r.loopChecked);
  reader.integer(r.echoCount);
  reader.integer(r.echoDelayMs);
  for (float& strength : r.echoStrengths) reader.real(strength);
  reader.integer(r.playStartAtCursor);
  reader.integer(r.recentFileCount);
  if (reader.failed) return std::nullopt;

  const int wanted = std::min<int>(std::max<int>(r.recentFileCount, 0), static_cast<int>(kMaxRecentFiles));
  for (int i = 0; i < wanted; ++i) content.recentFiles.push_back(pathFromRecentCaption(reader.textOrEmpty()));
  return content;
}

std::string formatSettingsFile(const SettingsRecord& r, const std::vector<std::string>& allRecentFiles) {
  // A quoted record cannot hold a double quote, so such a path is not remembered.
  std::vector<std::string> recentFiles;
  for (const std::string& path : allRecentFiles)
    if (path.find('"') == std::string::npos) recentFiles.push_back(path);
  std::string out;
  auto field = [&out](const std::string& text) {
    if (!out.empty()) out += ',';
    out += text;
  };
  field(plainNumber(r.saveSettingsOnExit));
  field(plainNumber(r.reservedSetting));
  field(plainNumber(r.instrumentCode));
  field(plainNumber(r.sruthiIndex));
  field(plainNumber(r.thaalamMode));
  field(plainNumber(r.beatInstrumentIndex));
  field(plainNumber(r.beatPitchIndex));
  field(plainNumber(r.sruthiVolume));
  field(plainNumber(r.useCourierFont));
  field(realText(r.editorFontSize));
  field(plainNumber(r.masterVolume));
  field(plainNumber(r.showPlayBlockChecked));
  field(plainNumber(r.loopChecked));
  field(plainNumber(r.echoCount));
  field(plainNumber(r.echoDelayMs));
  for (const float strength : r.echoStrengths) field(realText(strength));
  field(plainNumber(r.playStartAtCursor));
  field(plainNumber(static_cast<int64_t>(recentFiles.size())));
  out += "\r\n";
  for (size_t i = 0; i < recentFiles.size(); ++i) out += "\"" + recentFileCaption(i, recentFiles[i]) + "\"\r\n";
  return out;
}

}  // namespace swarodi
