#include "sound/synth/WavReader.h"

#include <cstring>

#include "common/RegularFileRead.h"
#include "sound/synth/LittleEndian.h"

namespace swarodi {

std::optional<WavSamples> parseWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  uint16_t channels = 0;
  uint16_t bits = 0;
  uint16_t format = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint64_t declared = le::u32(chunk + 4);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (declared < 16 || available < 16) return std::nullopt;
      format = le::u16(chunk + 8);
      channels = le::u16(chunk + 10);
      rate = le::u32(chunk + 12);
      bits = le::u16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || format != 1 || bits != 16 || channels < 1 || channels > 2 || rate == 0 || rate > 192000)
        return std::nullopt;
      const size_t length = static_cast<size_t>(declared < available ? declared : available);
      const size_t frames = length / (2u * channels);
      WavSamples wav;
      wav.sampleRate = static_cast<int32_t>(rate);
      wav.samples.resize(frames);
      const uint8_t* data = bytes.data() + body;
      for (size_t i = 0; i < frames; ++i) {
        if (channels == 1) {
          wav.samples[i] = le::i16(data + 2 * i);
        } else {
          const int sum = le::i16(data + 4 * i) + le::i16(data + 4 * i + 2);
          wav.samples[i] = static_cast<int16_t>(sum / 2);
        }
      }
      return wav;
    }
    const uint64_t next = body + declared + (declared & 1u);
    if (next > bytes.size()) break;
    at = static_cast<size_t>(next);
  }
  return std::nullopt;
}

std::vector<uint8_t> wavHeader(uint32_t dataBytes, uint32_t sampleRate) {
  std::vector<uint8_t> header;
  header.reserve(44);
  const auto text = [&](const char* four) { header.insert(header.end(), four, four + 4); };
  text("RIFF");
  le::put32(header, dataBytes == 0 ? 0 : dataBytes + 36);
  text("WAVE");
  text("fmt ");
  le::put32(header, 16);
  le::put16(header, 1);
  le::put16(header, 1);
  le::put32(header, sampleRate);
  le::put32(header, 2 * sampleRate);
  le::put16(header, 2);
  le::put16(header, 16);
  text("data");
  le::put32(header, dataBytes);
  return header;
}

std::optional<WavSamples> readWavFile(const std::string& path, int& readError) {
  // An hour of 44100 Hz stereo is well below this.
  constexpr size_t kMaxBytes = size_t{1} << 30;
  const RegularFileRead read = readRegularFile(path, kMaxBytes);
  readError = read.error;
  if (read.error != 0) return std::nullopt;
  auto wav = parseWav(std::span(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()));
  if (!wav || wav->sampleRate <= 0) return std::nullopt;
  return wav;
}

}  // namespace swarodi
