#include "common/RuntimeLibrary.h"

#include <dlfcn.h>

namespace swarodi {

LibraryLookup::LibraryLookup(const char* soname, const char* what, const char* package) : what_(what) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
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
