#pragma once
// The settings file swd6.cfg: record 1 with 22 comma-separated fields, then one quoted record per
// recent file holding its menu caption ("&1. path"). Each record ends with CR LF. The reader
// takes blanks as well as commas between fields and fractions without a leading zero.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swarodi {

// Record 1 in file order, holding the values a first start uses.
struct SettingsRecord {
  int16_t saveSettingsOnExit = 1;
  int16_t reservedSetting = 0;
  int32_t instrumentCode = 3;  // Flute 1
  int16_t sruthiIndex = 4;     // 3 kattai, E
  int16_t thaalamMode = 1;     // manual
  int16_t beatInstrumentIndex = 0;
  int16_t beatPitchIndex = 2;
  int32_t sruthiVolume = 5;
  int16_t useCourierFont = 1;
  float editorFontSize = 9.0f;
  int16_t masterVolume = 0;
  int16_t showPlayBlockChecked = 0;
  int16_t loopChecked = 0;
  int32_t echoCount = 4;
  int16_t echoDelayMs = 75;
  std::array<float, 5> echoStrengths{0.25f, 0.16f, 0.10f, 0.05f, 0.03f};
  int16_t playStartAtCursor = 0;
  int16_t recentFileCount = 0;
};

struct SettingsFileContent {
  SettingsRecord record;
  std::vector<std::string> recentFiles;  // paths; a missing record gives an empty one
};

// Nothing when record 1 is short or any of its fields is not a number that fits its width.
std::optional<SettingsFileContent> parseSettingsFile(std::string_view bytes);

// Record 1 (its recentFileCount replaced by the list's size) and one record per recent file;
// a path holding a double quote cannot be written and is left out.
std::string formatSettingsFile(const SettingsRecord& record, const std::vector<std::string>& recentFiles);

}  // namespace swarodi
