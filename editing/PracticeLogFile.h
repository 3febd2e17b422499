#pragma once
// The practice log on disk, in the user's data folder: read once when first needed, written
// whole through the replacing writer after each drill. A log that cannot be read or does not
// read is put aside as NAME.bad (NAME.bad.2 ... when that is taken), so nothing is lost, and a
// fresh log starts with whatever records did read. Each kind of trouble is told once a session,
// as a message for the caller to show; none of it stops the program. Before each write the log on
// disk is read again, so that what another running copy wrote meanwhile is kept.
#include <filesystem>
#include <string>

#include "editing/PracticeLog.h"

namespace swarodi {

class PracticeLogFile {
 public:
  explicit PracticeLogFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The log, read on the first call.
  const PracticeLog& log();
  // Adds a drill's record and writes the log.
  void add(const PracticeRecord& practised);
  // What went wrong since the last call and has not been told before; empty when nothing did.
  std::string takeMessage();

  const std::filesystem::path& path() const { return path_; }

 private:
  void load();
  // Another running copy of the program may have written the log since it was read.
  void mergeFromDisk();
  void setAside(const std::string& why);
  void tell(bool& told, const std::string& message);

  std::filesystem::path path_;
  PracticeLog log_;
  bool loaded_ = false;
  // A damaged log that could not be set aside is never written over.
  bool writable_ = true;
  bool toldDamage_ = false;
  bool toldWrite_ = false;
  std::string message_;
};

// $XDG_DATA_HOME/swarodi/practice-log.txt (or under ~/.local/share).
std::filesystem::path practiceLogPath();

}  // namespace swarodi
