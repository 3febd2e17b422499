#pragma once
// Our own options beside the settings file, as "key=value" lines, so that the settings record
// keeps its format. Unknown keys are kept when the file is written again.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "documents/FileError.h"

namespace swarodi {

constexpr const char* kOptionsFileName = "swarodi-options.cfg";
constexpr const char* kHighDefinitionSoundKey = "highDefinitionSound";

using OptionValues = std::map<std::string, std::string>;

// userConfigFolder()/swarodi-options.cfg
std::filesystem::path optionsFilePath();

// Empty when the file is missing or unreadable; lines without "=" are skipped.
OptionValues readOptionsFile(const std::filesystem::path& path);

// Nothing on success; on failure the old file is as it was.
std::optional<FileError> writeOptionsFile(const std::filesystem::path& path, const OptionValues& values);

}  // namespace swarodi
