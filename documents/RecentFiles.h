#pragma once
// The File menu's list of up to four recently used files, index 0 the most recent, and the
// captions of its items ("&1. path").
#include <string>
#include <vector>

namespace swarodi {

constexpr size_t kMaxRecentFiles = 4;

std::string recentFileCaption(size_t index, const std::string& path);
// The path back from a caption: its first four characters dropped.
std::string pathFromRecentCaption(const std::string& caption);

class RecentFiles {
 public:
  // An entry already in the list only moves to the top; a new one pushes the oldest out when full.
  void add(const std::string& path);
  void moveToTop(size_t index);
  void remove(size_t index);
  // Start-up's list from the settings file, in file order (at most four kept).
  void assign(std::vector<std::string> paths);

  const std::vector<std::string>& paths() const { return paths_; }
  size_t count() const { return paths_.size(); }
  std::vector<std::string> captions() const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace swarodi
