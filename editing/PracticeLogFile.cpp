#include "editing/PracticeLogFile.h"

#include <cerrno>
#include <cstdio>

#include "common/ProgramFolders.h"
#include "common/RegularFileRead.h"
#include "documents/SafeFileWrite.h"

namespace swarodi {

namespace fs = std::filesystem;

namespace {
// Years of daily practice stay far below this.
constexpr size_t kMaxLogBytes = size_t{4} << 20;

fs::path freeBadPath(const fs::path& path) {
  std::error_code ignored;
  fs::path bad = path.string() + ".bad";
  for (int n = 2; fs::symlink_status(bad, ignored).type() != fs::file_type::not_found && n < 1000; ++n)
    bad = path.string() + ".bad." + std::to_string(n);
  return bad;
}
}  // namespace

fs::path practiceLogPath() { return userDataFolder() / "practice-log.txt"; }

const PracticeLog& PracticeLogFile::log() {
  if (!loaded_) load();
  return log_;
}

void PracticeLogFile::load() {
  loaded_ = true;
  const RegularFileRead read = readRegularFile(path_, kMaxLogBytes);
  // No log yet, or not even its folder.
  if (read.error == ENOENT || read.error == ENOTDIR) return;
  if (read.error != 0) {
    setAside("it could not be read (" + fileErrorText(read.error) + ")");
    return;
  }
  PracticeLogParse parse = PracticeLog::parse(read.bytes);
  log_ = std::move(parse.log);
  if (parse.damage.empty()) return;
  setAside("it is damaged (" + parse.damage + ")");
  // The fresh log holds what did read.
  if (writable_) add({});
}

void PracticeLogFile::setAside(const std::string& why) {
  const fs::path bad = freeBadPath(path_);
  std::string message = "The practice log " + path_.string() + " was not used: " + why + ".";
  if (std::rename(path_.c_str(), bad.c_str()) == 0) {
    message += " It is kept as " + bad.string() + " and a fresh log is started.";
  } else {
    writable_ = false;
    message += " It could not be kept aside (" + fileErrorText(errno) +
               "), so it is left as it is and this session's practice is not logged.";
  }
  tell(toldDamage_, message);
}

void PracticeLogFile::mergeFromDisk() {
  const RegularFileRead read = readRegularFile(path_, kMaxLogBytes);
  // Gone or unreadable since: this log is written in its place, or the write says why not.
  if (read.error != 0) return;
  const PracticeLogParse parse = PracticeLog::parse(read.bytes);
  if (!parse.damage.empty()) setAside("it is damaged (" + parse.damage + ")");
  for (const PracticeRecord& record : parse.log.records()) log_.add(record);
}

void PracticeLogFile::add(const PracticeRecord& practised) {
  if (!loaded_)
    load();
  else if (writable_)
    mergeFromDisk();
  if (!practised.key.empty()) log_.add(practised);
  if (!writable_) return;
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  std::optional<FileError> failed;
  if (error) failed = errorFromErrno(error.value());
  if (!failed) failed = writeFileReplacing(path_, log_.text());
  if (failed)
    tell(toldWrite_, "The practice log could not be written to " + path_.string() + " (" + failed->description +
                         "); the progress stays shown until the program closes.");
}

void PracticeLogFile::tell(bool& told, const std::string& message) {
  if (told) return;
  told = true;
  message_ += (message_.empty() ? "" : "\n\n") + message;
}

std::string PracticeLogFile::takeMessage() {
  std::string message;
  message.swap(message_);
  return message;
}

}  // namespace swarodi
