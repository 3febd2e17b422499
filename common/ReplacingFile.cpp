#include "common/ReplacingFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "common/RegularFileRead.h"

namespace swarodi {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 100;

std::string randomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(generator)];
  return suffix;
}

size_t nameMaxOf(const fs::path& folder) {
  const long found = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return found > 0 ? static_cast<size_t>(found) : NAME_MAX;
}
}  // namespace

fs::path followLinks(const fs::path& path, int& error) {
  fs::path current = path;
  error = 0;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length < 0) {
      error = errno;
      return current;
    }
    link.resize(static_cast<size_t>(length));
    const fs::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  error = ELOOP;
  return current;
}

std::string temporaryNameFor(const std::string& name, size_t nameMax, std::string_view suffix) {
  const size_t room = nameMax > suffix.size() + 1 ? nameMax - suffix.size() - 1 : 0;
  return "." + name.substr(0, room) + std::string(suffix);
}

int ReplacingFile::open(const fs::path& target) {
  discard();
  int error = 0;
  target_ = followLinks(target, error);
  if (error != 0) return error;
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return S_ISDIR(existing.st_mode) ? EISDIR : kNotRegularFileError;

  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  const size_t nameMax = nameMaxOf(folder);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary_ = folder / temporaryNameFor(target_.filename().string(), nameMax, randomSuffix());
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error = errno;
    temporary_.clear();
    return error;
  }
  // The new file takes the old one's permissions and owner, or those a plain create would give.
  if (exists) {
    ::fchmod(fd_, existing.st_mode & 07777);
    // Only a privileged user can keep another's ownership; the permissions are kept anyway.
    [[maybe_unused]] const int ownerKept = ::fchown(fd_, existing.st_uid, existing.st_gid);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
  return 0;
}

int ReplacingFile::write(std::string_view bytes) {
  if (fd_ < 0) return EBADF;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

int ReplacingFile::commit() {
  if (fd_ < 0) return EBADF;
  int error = ::fsync(fd_) == 0 ? 0 : errno;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary_.c_str());
  temporary_.clear();
  return error;
}

void ReplacingFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace swarodi
