#pragma once
// The settings file on disk: read once at start-up, written once at shut-down into the per-user
// config folder, always through a temporary file so a failed write keeps the old one.
#include <filesystem>
#include <optional>

#include "common/Prompts.h"
#include "documents/DocumentParts.h"
#include "documents/SettingsRecord.h"

namespace swarodi {

constexpr const char* kSettingsFileName = "swd6.cfg";
extern const std::string kReadOnlySettingsMessage;

// userConfigFolder()/swd6.cfg
std::filesystem::path settingsFilePath();

// Nothing when the file is missing, unreadable or its record 1 unusable: start-up's defaults.
std::optional<SettingsFileContent> readSettingsFile(const std::filesystem::path& path);

enum class SettingsWriteOutcome {
  Written,
  Unchanged,  // a read-only medium; the message was shown and shut-down goes on
  Failed,     // any other error; the message was shown and the program ends at once
};

// Shut-down's write: the current values, or with "&Don't Save" the stored record (first field 0)
// followed by as many of the current recent files as the file held before.
SettingsWriteOutcome writeSettingsAtShutdown(const std::filesystem::path& path, ConstDocumentParts program,
                                             Prompts& prompts);

}  // namespace swarodi
