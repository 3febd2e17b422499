#pragma once
// Whole-file reads for the synthesizer's data files, each kind with the limit that fits it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace swarodi {

constexpr size_t kMaxToneTableBytes = 4u << 20;
constexpr size_t kMaxSruthiFileBytes = 16u << 20;  // drones, the temporary one's source included
constexpr size_t kMaxBeatSoundBytes = 16u << 20;

// The file's bytes; nothing when it is not a regular file, cannot be read, is empty or is longer
// than maxBytes.
std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path, size_t maxBytes);

}  // namespace swarodi
