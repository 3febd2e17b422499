#include "documents/FileError.h"

#include <cstring>

#include "common/NumericText.h"

namespace swarodi {

FileError errorFromErrno(int number) {
  return {number, std::strerror(number)};
}

std::string errorMessage(const FileError& error, const std::string& gap) {
  return withLeadingBlank(int64_t{error.number}) + gap + error.description;
}

}  // namespace swarodi
