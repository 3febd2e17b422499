#include "sound/synth/FileBytes.h"

#include "common/RegularFileRead.h"

namespace swarodi {

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path, size_t maxBytes) {
  const RegularFileRead read = readRegularFile(path, maxBytes);
  if (read.error != 0 || read.bytes.empty()) return std::nullopt;
  return std::vector<uint8_t>(read.bytes.begin(), read.bytes.end());
}

}  // namespace swarodi
