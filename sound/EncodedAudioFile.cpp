#include "sound/EncodedAudioFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace swarodi {

namespace fs = std::filesystem;

namespace {
int libraryFormat(AudioFormat format) {
  switch (format) {
    case AudioFormat::Flac:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFormat::OggVorbis:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFormat::Mp3:
      return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case AudioFormat::Wav:
      break;
  }
  return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

std::string systemReason(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return "the disk is full";
  return std::strerror(error);
}

// The permissions a newly created file gets; mkstemp's are owner-only.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}
}  // namespace

EncodedAudioFile::EncodedAudioFile(std::string targetPath, AudioFormat format, int32_t sampleRate,
                                   std::optional<double> quality)
    : targetPath_(std::move(targetPath)), format_(format), sampleRate_(sampleRate), quality_(quality) {}

EncodedAudioFile::~EncodedAudioFile() {
  abandon();
}

std::string EncodedAudioFile::fail(const std::string& reason) {
  abandon();
  failed_ = true;
  return "The " + audioFormatName(format_) + " file " + targetPath_ + " was not saved: " + reason;
}

void EncodedAudioFile::abandon() {
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
}

std::string EncodedAudioFile::create() {
  if (failed_ || descriptor_ >= 0) return fail("the export was already started");
  std::error_code error;
  if (fs::exists(targetPath_, error) && !fs::is_regular_file(targetPath_, error))
    return fail("it is not a regular file");
  const fs::path target(targetPath_);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = ::mkstemp(name.data());
  if (descriptor_ < 0) return fail(systemReason(errno));
  tempPath_ = name.data();
  ::fchmod(descriptor_, newFileMode());

  SF_INFO info{};
  info.samplerate = sampleRate_;
  info.channels = 1;
  info.format = libraryFormat(format_);
  if (!sf_format_check(&info)) return fail("this system's sound file library cannot write it");
  file_ = sf_open_fd(descriptor_, SFM_WRITE, &info, SF_FALSE);
  if (file_ == nullptr) return fail(sf_strerror(nullptr));
  if (quality_) {
    double level = std::clamp(*quality_, 0.0, 1.0);
    sf_command(file_, SFC_SET_VBR_ENCODING_QUALITY, &level, sizeof level);
  }
  return {};
}

std::string EncodedAudioFile::append(const int16_t* samples, int32_t count) {
  if (failed_ || file_ == nullptr) return fail("the file is not open");
  errno = 0;
  // Encoders write late and keep their error, so the count alone does not tell.
  if (sf_write_short(file_, samples, count) != count || sf_error(file_) != SF_ERR_NO_ERROR) {
    const int code = errno;
    return fail(code ? systemReason(code) : sf_strerror(file_));
  }
  return {};
}

std::string EncodedAudioFile::complete() {
  if (failed_ || file_ == nullptr) return fail("the file is not open");
  errno = 0;
  sf_write_sync(file_);
  if (sf_error(file_) != SF_ERR_NO_ERROR) {
    const int code = errno;
    return fail(code ? systemReason(code) : sf_strerror(file_));
  }
  const int closed = sf_close(file_);
  file_ = nullptr;
  if (closed != 0) return fail(errno ? systemReason(errno) : sf_error_number(closed));
  if (::fsync(descriptor_) != 0) return fail(systemReason(errno));
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) return fail(systemReason(errno));
  if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) return fail(systemReason(errno));
  tempPath_.clear();
  return {};
}

}  // namespace swarodi
