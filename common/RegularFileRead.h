#pragma once
// The one way the program reads a file: opened without blocking (a FIFO or a device never
// stalls it), accepted only when it is a regular file, and never read past a limit.
#include <cstddef>
#include <filesystem>
#include <string>

namespace swarodi {

// Error numbers beside errno's: the path names something other than a regular file, or a file
// longer than the reader's limit.
constexpr int kNotRegularFileError = 19;  // ENODEV
constexpr int kFileTooLargeError = 27;    // EFBIG

struct RegularFileRead {
  std::string bytes;  // the whole file when error is 0
  int error = 0;      // errno, kNotRegularFileError or kFileTooLargeError
};

RegularFileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes);

// The description a message shows for one of those numbers.
std::string fileErrorText(int error);

}  // namespace swarodi
