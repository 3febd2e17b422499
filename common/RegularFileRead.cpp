#include "common/RegularFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace swarodi {

RegularFileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes) {
  RegularFileRead result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    result.error = S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFileError;
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    result.error = kFileTooLargeError;
  } else {
    // One byte past the limit tells a file that grew after fstat from one that fits.
    result.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    while (got < result.bytes.size() && got <= maxBytes) {
      const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = errno;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
      if (got == result.bytes.size() && got <= maxBytes) result.bytes.resize(std::min(got * 2, maxBytes + 1));
    }
    if (result.error == 0 && got > maxBytes) result.error = kFileTooLargeError;
    result.bytes.resize(result.error == 0 ? got : 0);
  }
  ::close(fd);
  if (result.error != 0) result.bytes.clear();
  return result;
}

std::string fileErrorText(int error) {
  if (error == kNotRegularFileError) return "Not a regular file";
  return std::strerror(error);
}

}  // namespace swarodi
