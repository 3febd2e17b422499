#pragma once
// A failed file operation as the messages show it: a number and a description. System failures
// carry errno and its text; damaged contents carry kDamagedFileError.
#include <string>

namespace swarodi {

constexpr int kDamagedFileError = 84;  // EILSEQ

struct FileError {
  int number = 0;
  std::string description;
};

FileError errorFromErrno(int number);

// " n description": the message that file commands show for an unexpected failure.
std::string errorMessage(const FileError& error, const std::string& gap = " ");

}  // namespace swarodi
