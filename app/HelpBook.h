#pragma once
// Where the program's help book lives, and what the user is told when it is not there.
#include <filesystem>
#include <optional>
#include <string>

namespace swarodi {

// The entry page of the help book in the data folder.
std::filesystem::path helpIndexPath();

// The message for a help book that is not installed; nothing when its entry page is there.
std::optional<std::string> missingHelpMessage(const std::filesystem::path& indexPath);

}  // namespace swarodi
