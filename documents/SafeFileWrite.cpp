#include "documents/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace swarodi {

namespace fs = std::filesystem;

namespace {
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}
}  // namespace

std::optional<FileError> writeFileReplacing(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return errorFromErrno(errno);
  // A new file keeps the permissions a plain create would give it; an existing one keeps its own.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    ::unlink(pattern.c_str());
    return errorFromErrno(error);
  }
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    return errorFromErrno(error);
  }
  return std::nullopt;
}

FileBytes readFileStart(const fs::path& path, size_t maxBytes) {
  FileBytes result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = errorFromErrno(errno);
    return result;
  }
  char buffer[65536];
  uint64_t length = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errorFromErrno(errno);
      break;
    }
    if (got == 0) break;
    length += static_cast<uint64_t>(got);
    if (result.bytes.size() < maxBytes)
      result.bytes.append(buffer, std::min(static_cast<size_t>(got), maxBytes - result.bytes.size()));
    // Past the kept part only the length counts; a regular file tells it without reading on.
    struct stat info {};
    if (result.bytes.size() >= maxBytes && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      length = static_cast<uint64_t>(info.st_size);
      break;
    }
  }
  result.fileLength = length;
  ::close(fd);
  return result;
}

}  // namespace swarodi
