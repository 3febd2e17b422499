#pragma once
// A data folder of the test's own: links to every file of the built one, so that a test can take
// a file away or put its own in. Make it before the first window, which fixes the data folder.
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace swarodi::test {

class PrivateDataFolder {
 public:
  PrivateDataFolder() {
    namespace fs = std::filesystem;
    const fs::path built(SWARODI_TEST_BUILD_DATA_DIR);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(built, ignored))
      fs::create_symlink(entry.path(), path() / entry.path().filename(), ignored);
    ::setenv("SWARODI_DATA_DIR", dir_.path().toLocal8Bit().constData(), 1);
  }
  std::filesystem::path path() const { return dir_.path().toStdString(); }
  void remove(const std::string& name) const {
    std::error_code ignored;
    std::filesystem::remove_all(path() / name, ignored);
  }
  void restore(const std::string& name) const {
    remove(name);
    std::filesystem::create_symlink(std::filesystem::path(SWARODI_TEST_BUILD_DATA_DIR) / name, path() / name);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name, std::ios::binary) << bytes;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace swarodi::test
