#pragma once
// Replacing a file's contents without ever destroying the old file: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "documents/FileError.h"

namespace swarodi {

// Nothing on success; on failure the target is as it was and no temporary file is left.
std::optional<FileError> writeFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// The first bytes of a file (at most maxBytes) with its whole length, or the error that stopped
// reading it.
struct FileBytes {
  std::string bytes;
  uint64_t fileLength = 0;
  std::optional<FileError> error;
};
FileBytes readFileStart(const std::filesystem::path& path, size_t maxBytes);

}  // namespace swarodi
