#pragma once
// Reads the sample data of the drone and beat wave files: RIFF WAVE with 16-bit PCM, mono or
// stereo (stereo is mixed to mono). Chunks are walked, so extra chunks are skipped; a data chunk
// that claims more bytes than the file holds is read as far as the file goes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sound/synth/SampleClock.h"
namespace swarodi {

struct WavSamples {
  int32_t sampleRate = 0;
  std::vector<int16_t> samples;
};

// Nothing when the bytes are not such a file.
std::optional<WavSamples> parseWav(std::span<const uint8_t> bytes);

// A recording on disk, up to an hour of stereo. Nothing when it cannot be read (readError is
// then the file error) or is no such file with a rate (readError is then 0).
std::optional<WavSamples> readWavFile(const std::string& path, int& readError);

// The 44-byte header of a 16-bit mono file with dataBytes of samples.
std::vector<uint8_t> wavHeader(uint32_t dataBytes, uint32_t sampleRate = SampleClock::kStandardRate);

}  // namespace swarodi
