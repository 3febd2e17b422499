#include "app/HelpBook.h"

#include "common/ProgramFolders.h"

namespace swarodi {

std::filesystem::path helpIndexPath() {
  return programDataFolder() / "help" / "index.html";
}

std::optional<std::string> missingHelpMessage(const std::filesystem::path& indexPath) {
  std::error_code error;
  if (std::filesystem::is_regular_file(indexPath, error)) return std::nullopt;
  return "The help book is not installed: " + indexPath.string() + " was not found.";
}

}  // namespace swarodi
