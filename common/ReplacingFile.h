#pragma once
// Writing a file in place of another without ever harming the old one: the bytes go to a
// temporary file created exclusively (never through a link) beside the target, which replaces
// the target only when commit succeeds. A symbolic link is followed, so the link stays and its
// target gets the new bytes. An uncommitted file is removed when this is destroyed.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace swarodi {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile() { discard(); }

  // 0 or an error number; kNotRegularFileError when the target exists and is not a regular file.
  int open(const std::filesystem::path& target);
  // The temporary file's descriptor, -1 when none is open.
  int descriptor() const { return fd_; }
  // 0 or errno; writes at the descriptor's position.
  int write(std::string_view bytes);
  // Flushes, closes and renames over the target: 0 or errno, the temporary file gone on failure.
  int commit();
  void discard();

 private:
  int fd_ = -1;
  std::filesystem::path temporary_;
  std::filesystem::path target_;
};

// The path a write to `path` lands on: symbolic links followed, also to a target that does not
// exist yet. Sets error to ELOOP for a chain that never ends.
std::filesystem::path followLinks(const std::filesystem::path& path, int& error);

// A name for a temporary file beside one called `name`, no longer than nameMax bytes.
std::string temporaryNameFor(const std::string& name, size_t nameMax, std::string_view suffix);

}  // namespace swarodi
