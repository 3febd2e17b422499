#include "sound/WavFileTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "sound/synth/WavReader.h"

namespace swarodi {

namespace fs = std::filesystem;

namespace {
const std::string kSaveTitle = "SWARODI - Save Wav";
const std::string kSavTitle = "SWARODI - Sav Wav";

// 0 or errno. A device or other special file is written through, never deleted.
int createWithHeader(const std::string& path) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) fs::remove(path, error);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return errno ? errno : EIO;
  const std::vector<uint8_t> header = wavHeader(0);
  int result = std::fwrite(header.data(), 1, header.size(), file) == header.size() ? 0 : (errno ? errno : EIO);
  if (std::fclose(file) != 0 && result == 0) result = errno ? errno : EIO;
  return result;
}

void write32(std::FILE* file, long offset, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  if (std::fseek(file, offset, SEEK_SET) == 0) std::fwrite(bytes, 1, 4, file);
}

// 0 or errno. A file too short to hold the header is left as it is.
int completeHeader(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return errno ? errno : EIO;
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  if (length >= 44) {
    write32(file, 4, static_cast<uint32_t>(length - 8));
    write32(file, 40, static_cast<uint32_t>(length - 44));
  }
  const bool failed = std::ferror(file) != 0;
  const int code = errno;
  if (std::fclose(file) != 0 || failed) return code ? code : EIO;
  return 0;
}
}  // namespace

bool WavFileTarget::fail(int error) {
  if (error == ENOSPC) {
    prompts_.message("Disk full: part of wav will be written and may be corrupted", kSavTitle);
    completeHeader(path_);
    return false;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    prompts_.message("Access to the file denied: It may be in use by another program", kSavTitle);
    result = export_error::kAccessDenied;
    return false;
  }
  prompts_.message(std::string("Error in writing wav file ") + std::strerror(error), kSaveTitle);
  result = export_error::kFileError;
  return false;
}

bool WavFileTarget::create() {
  result = 0;
  const int error = createWithHeader(path_);
  return error == 0 || fail(error);
}

bool WavFileTarget::append(const int16_t* samples, int32_t count) {
  const int32_t appended = append_(samples, path_.c_str(), 2 * count, "a+b");
  if (appended < 0) return fail(-appended);
  result += appended;
  return true;
}

bool WavFileTarget::complete() {
  const int error = completeHeader(path_);
  return error == 0 || fail(error);
}

void WavFileTarget::abandon() {
  std::error_code error;
  if (fs::is_regular_file(path_, error)) fs::remove(path_, error);
}

}  // namespace swarodi
