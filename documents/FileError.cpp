#include "documents/FileError.h"

#include "common/NumericText.h"
#include "common/RegularFileRead.h"

namespace swarodi {

FileError errorFromErrno(int number) {
  return {number, fileErrorText(number)};
}

std::string errorMessage(const FileError& error, const std::string& gap) {
  return withLeadingBlank(int64_t{error.number}) + gap + error.description;
}

}  // namespace swarodi
