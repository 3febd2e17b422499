#pragma once
// The export's file appender: opens the named file for appending, appends the bytes, closes it.
#include <cstdint>

namespace swarodi {

// openMode as for fopen ("a+b"). Returns byteCount, or -errno when the file could not be opened
// or not every byte was written (the bytes that were written stay in the file).
int32_t bufsave(const void* bytes, const char* fileName, int32_t byteCount, const char* openMode);

using BufsaveFunction = int32_t (*)(const void* bytes, const char* fileName, int32_t byteCount, const char* openMode);

}  // namespace swarodi
