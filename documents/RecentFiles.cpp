#include "documents/RecentFiles.h"

#include <algorithm>

namespace swarodi {

std::string recentFileCaption(size_t index, const std::string& path) {
  return "&" + std::to_string(index + 1) + ". " + path;
}

std::string pathFromRecentCaption(const std::string& caption) {
  return caption.size() > 4 ? caption.substr(4) : "";
}

void RecentFiles::add(const std::string& path) {
  const auto found = std::find(paths_.begin(), paths_.end(), path);
  if (found != paths_.end()) {
    moveToTop(static_cast<size_t>(found - paths_.begin()));
    return;
  }
  if (paths_.size() == kMaxRecentFiles) paths_.pop_back();
  paths_.insert(paths_.begin(), path);
}

void RecentFiles::moveToTop(size_t index) {
  if (index >= paths_.size()) return;
  std::rotate(paths_.begin(), paths_.begin() + static_cast<long>(index), paths_.begin() + static_cast<long>(index) + 1);
}

void RecentFiles::remove(size_t index) {
  if (index < paths_.size()) paths_.erase(paths_.begin() + static_cast<long>(index));
}

void RecentFiles::assign(std::vector<std::string> paths) {
  if (paths.size() > kMaxRecentFiles) paths.resize(kMaxRecentFiles);
  paths_ = std::move(paths);
}

std::vector<std::string> RecentFiles::captions() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < paths_.size(); ++i) out.push_back(recentFileCaption(i, paths_[i]));
  return out;
}

}  // namespace swarodi
