#pragma once
#include <cstddef>

namespace swarodi {

// Play compiles at most this many bytes of a document; the editor and the file keep the rest.
constexpr size_t kMaxPlayTextBytes = 28000;

}  // namespace swarodi
