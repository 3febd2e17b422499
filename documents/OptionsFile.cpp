#include "documents/OptionsFile.h"

#include <sstream>

#include "common/ProgramFolders.h"
#include "common/RegularFileRead.h"
#include "documents/SafeFileWrite.h"

namespace swarodi {

namespace {
constexpr size_t kMaxOptionsBytes = 64 * 1024;

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

std::filesystem::path optionsFilePath() {
  return userConfigFolder() / kOptionsFileName;
}

OptionValues readOptionsFile(const std::filesystem::path& path) {
  OptionValues values;
  const RegularFileRead read = readRegularFile(path, kMaxOptionsBytes);
  if (read.error != 0) return values;
  std::istringstream lines(read.bytes);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = trimmed(line.substr(0, equals));
    if (!key.empty()) values[key] = trimmed(line.substr(equals + 1));
  }
  return values;
}

std::optional<FileError> writeOptionsFile(const std::filesystem::path& path, const OptionValues& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + "=" + value + "\n";
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  return writeFileReplacing(path, text);
}

}  // namespace swarodi
