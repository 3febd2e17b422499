#pragma once
// Replacing a file's contents without ever destroying the old file (see common/ReplacingFile).
#include <filesystem>
#include <optional>
#include <string_view>

#include "documents/FileError.h"

namespace swarodi {

// Nothing on success; on failure the target is as it was and no temporary file is left.
std::optional<FileError> writeFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace swarodi
