#pragma once
// A take kept on disk: its recording as a WAV file and its verdicts as JSON beside it, under the
// same name ending in .json.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "sound/synth/WavReader.h"

namespace swarodi {

// Nothing, with a message naming the file, when it cannot be read or is no 16-bit PCM WAV.
std::optional<WavSamples> readTakeFile(const std::string& path, std::string& error);

std::filesystem::path verdictsPathOf(const std::filesystem::path& takePath);

// Both files through the replacing writer, the recording first; on failure the message names the
// file that could not be written, whose old bytes are kept.
std::optional<std::string> writeTakeFiles(const std::filesystem::path& takePath, std::span<const int16_t> samples,
                                          int32_t sampleRate, const std::string& verdictsJson);

}  // namespace swarodi
