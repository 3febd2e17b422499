#include "documents/SettingsFile.h"

#include <cerrno>

#include "common/ProgramFolders.h"
#include "common/RegularFileRead.h"
#include "documents/SafeFileWrite.h"
#include "documents/StartupSettings.h"

namespace swarodi {

namespace fs = std::filesystem;

const std::string kReadOnlySettingsMessage = "CDROM or write protected floppy: Cannot update settings file";

namespace {
// A settings file is a few hundred bytes; anything past this is not one.
constexpr size_t kSettingsReadLimit = 1 << 16;

// Permission denied, a medium that is not ready, or a path or file that cannot be reached.
bool isReadOnlyCase(int number) {
  switch (number) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return true;
    default:
      return false;
  }
}
}  // namespace

fs::path settingsFilePath() {
  return userConfigFolder() / kSettingsFileName;
}

std::optional<SettingsFileContent> readSettingsFile(const fs::path& path) {
  const RegularFileRead read = readRegularFile(path, kSettingsReadLimit);
  if (read.error) return std::nullopt;
  return parseSettingsFile(read.bytes);
}

SettingsWriteOutcome writeSettingsAtShutdown(const fs::path& path, ConstDocumentParts program, Prompts& prompts) {
  std::error_code existsError;
  const bool exists = fs::exists(path, existsError);
  SettingsRecord record = currentSettingsRecord(program);
  std::vector<std::string> recent = program.document.recentFiles.paths();
  if (exists && program.user.saveSettingsOnExit != 1) {
    // An unusable stored record is what the next start would see as the defaults.
    const auto stored = readSettingsFile(path);
    record = stored ? stored->record : SettingsRecord{};
    record.saveSettingsOnExit = 0;
    const size_t keep = stored ? stored->recentFiles.size() : 0;
    if (recent.size() > keep) recent.resize(keep);
  }

  std::error_code folderError;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), folderError);
  std::optional<FileError> error;
  if (folderError)
    error = errorFromErrno(folderError.value());
  else
    error = writeFileReplacing(path, formatSettingsFile(record, recent));
  if (!error) return SettingsWriteOutcome::Written;
  if (isReadOnlyCase(error->number)) {
    prompts.message(kReadOnlySettingsMessage);
    return SettingsWriteOutcome::Unchanged;
  }
  prompts.message(errorMessage(*error));
  return SettingsWriteOutcome::Failed;
}

}  // namespace swarodi
