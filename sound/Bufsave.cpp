#include "sound/Bufsave.h"

#include <unistd.h>

#include <cerrno>

namespace swarodi {

int32_t bufsave(const void* bytes, int fd, int32_t byteCount) {
  if (byteCount < 0 || fd < 0) return -EINVAL;
  const auto* at = static_cast<const char*>(bytes);
  size_t left = static_cast<size_t>(byteCount);
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return -(written < 0 ? errno : EIO);
    at += written;
    left -= static_cast<size_t>(written);
  }
  return byteCount;
}

}  // namespace swarodi
