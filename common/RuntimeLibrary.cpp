#include "common/RuntimeLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace swarodi {

namespace {
// A test names a library here to see the program do without it; the variable never loads anything.
bool hiddenForTesting(const char* soname) {
  const char* hidden = std::getenv("SWARODI_MISSING_LIBRARY");
  return hidden != nullptr && std::string_view(hidden) == soname;
}
}  // namespace

LibraryLookup::LibraryLookup(const char* soname, const char* what, const char* package) : what_(what) {
  handle_ = hiddenForTesting(soname) ? nullptr : dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr)
    failure_ = what_ + " " + soname + " is not installed (Debian package " + package + ")";
}

void* LibraryLookup::find(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, name);
  if (found == nullptr && failure_.empty()) failure_ = what_ + " lacks " + name;
  return found;
}

}  // namespace swarodi
