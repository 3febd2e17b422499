#include "documents/SafeFileWrite.h"

#include "common/ReplacingFile.h"

namespace swarodi {

std::optional<FileError> writeFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  ReplacingFile file;
  int error = file.open(path);
  if (error == 0) error = file.write(bytes);
  if (error == 0) error = file.commit();
  if (error != 0) return errorFromErrno(error);
  return std::nullopt;
}

}  // namespace swarodi
