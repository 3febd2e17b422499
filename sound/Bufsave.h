#pragma once
// The export's file appender: appends the bytes at the descriptor's position.
#include <cstdint>

namespace swarodi {

// Returns byteCount, or -errno when not every byte was written (those written stay in the file).
int32_t bufsave(const void* bytes, int fd, int32_t byteCount);

using BufsaveFunction = int32_t (*)(const void* bytes, int fd, int32_t byteCount);

}  // namespace swarodi
