#pragma once
// Whole-file reads for the synthesizer's data files, which are small.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace swarodi {

// The file's bytes; nothing when it cannot be read, is empty or is longer than maxBytes.
std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path, size_t maxBytes);

}  // namespace swarodi
