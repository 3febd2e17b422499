#include "common/ProgramFolders.h"

#include <cstdlib>
#include <system_error>

namespace swarodi {

namespace fs = std::filesystem;

namespace {
fs::path executableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path{} : exe.parent_path();
}

fs::path fromEnvironment(const char* variable, const char* homeRelative) {
  if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return fs::path(value) / "swarodi";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home) / homeRelative / "swarodi";
  return fs::temp_directory_path() / "swarodi";
}
}  // namespace

fs::path programDataFolder() {
  static const fs::path folder = [] {
    if (const char* override = std::getenv("SWARODI_DATA_DIR"); override != nullptr && *override != '\0')
      return fs::path(override);
    std::error_code error;
    const fs::path exe = executableFolder();
    for (const fs::path& candidate : {exe / "data", exe / ".." / "share" / "swarodi"})
      if (!exe.empty() && fs::is_directory(candidate, error)) return candidate.lexically_normal();
    return fs::path(SWARODI_BUILD_DATA_DIR);
  }();
  return folder;
}

fs::path dataFile(const std::string& name) {
  const fs::path path(name);
  return path.is_absolute() ? path : programDataFolder() / path;
}

fs::path userConfigFolder() { return fromEnvironment("XDG_CONFIG_HOME", ".config"); }
fs::path userCacheFolder() { return fromEnvironment("XDG_CACHE_HOME", ".cache"); }

}  // namespace swarodi
