// Crafted settings files: a record the reader accepts writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "documents/SettingsRecord.h"
#include "documents/StartupSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto content = swarodi::parseSettingsFile(bytes);
  const auto choices = swarodi::startupChoices(content);
  if (choices.sruthiMenuItem < 0 || choices.sruthiMenuItem > 12) std::abort();
  if (!content) return 0;
  const std::string written = swarodi::formatSettingsFile(content->record, content->recentFiles);
  const auto again = swarodi::parseSettingsFile(written);
  if (!again || swarodi::formatSettingsFile(again->record, again->recentFiles) != written) std::abort();
  return 0;
}
