#include "sound/Bufsave.h"

#include <cerrno>
#include <cstdio>

namespace swarodi {

int32_t bufsave(const void* bytes, const char* fileName, int32_t byteCount, const char* openMode) {
  if (byteCount < 0 || fileName == nullptr || openMode == nullptr) return -EINVAL;
  errno = 0;
  std::FILE* file = std::fopen(fileName, openMode);
  if (file == nullptr) return -(errno ? errno : EIO);
  const size_t written = byteCount == 0 ? 0 : std::fwrite(bytes, 1, static_cast<size_t>(byteCount), file);
  int error = written == static_cast<size_t>(byteCount) ? 0 : (errno ? errno : EIO);
  if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
  return error ? -error : byteCount;
}

}  // namespace swarodi
