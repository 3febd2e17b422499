#pragma once
// A library opened at run time by its soname, once per process, and its functions looked up by
// name: a program start then pays nothing for a library that only one feature uses.
#include <mutex>
#include <string>
#include <type_traits>

namespace swarodi {

class LibraryLookup {
 public:
  // what names the library in messages ("The pitch tracking library"); package is Debian's.
  LibraryLookup(const char* soname, const char* what, const char* package);
  template <typename Function>
  void resolve(const char* name, Function& function) {
    function = reinterpret_cast<Function>(find(name));
  }
  bool complete() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  void* find(const char* name);

  void* handle_ = nullptr;  // kept open for the process: the library's threads may outlive any caller
  std::string what_;
  std::string failure_;
};

// Each function by its own name, checked against its declaration (unevaluated: nothing links to
// the library).
#define SWARODI_RESOLVE(lookup, name, function)                                          \
  static_assert(std::is_same_v<decltype(&::name), std::decay_t<decltype(function)>>); \
  (lookup).resolve(#name, function)

// The functions that fill (LibraryLookup&, Functions&) looks up, the first call opening the
// library; null when it or one of them is missing, with the reason in failure.
template <typename Functions, typename Fill>
const Functions* openedLibrary(std::string& failure, const char* soname, const char* what, const char* package,
                               Fill fill) {
  static std::once_flag once;
  static Functions functions;
  static std::string why;
  std::call_once(once, [&] {
    LibraryLookup lookup(soname, what, package);
    if (lookup.complete()) fill(lookup, functions);
    why = lookup.failure();
  });
  if (!why.empty()) {
    failure = why;
    return nullptr;
  }
  return &functions;
}

}  // namespace swarodi
