#include "sound/synth/ToneTable.h"

#include <cmath>
#include <cstring>

#include "sound/synth/LittleEndian.h"

namespace swarodi {

namespace {
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderBytes = 16;

uint32_t fnv1a(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

size_t recordFloats(int harmonics) {
  return kToneParameterCount + 2 * static_cast<size_t>(harmonics);
}

bool inRange(float value, float low, float high) {
  return std::isfinite(value) && value >= low && value <= high;
}
}  // namespace

int32_t parseToneTable(std::span<const uint8_t> bytes, ToneTableData& table) {
  using namespace tone_table_error;
  if (bytes.size() < kHeaderBytes + 4 || std::memcmp(bytes.data(), "STBN", 4) != 0) return kNotATable;
  const uint8_t* header = bytes.data();
  const uint16_t version = le::u16(header + 4);
  const uint16_t family = le::u16(header + 6);
  const int voices = le::u16(header + 8);
  const int bands = le::u16(header + 10);
  const int harmonics = le::u16(header + 12);
  const int parameters = le::u16(header + 14);
  if (version != kVersion || (family != 1 && family != 2) || voices < 1 || voices > kMaxToneVoices ||
      bands != kToneBandCount || harmonics < 1 || harmonics > kMaxToneHarmonics || parameters != kToneParameterCount)
    return kNotATable;
  const size_t records = static_cast<size_t>(voices) * kToneBandCount;
  const size_t expected = kHeaderBytes + records * recordFloats(harmonics) * 4 + 4;
  if (bytes.size() != expected) return kNotATable;
  if (fnv1a(bytes.first(expected - 4)) != le::u32(bytes.data() + expected - 4)) return kChecksum;

  ToneTableData parsed;
  parsed.family = static_cast<ToneFamily>(family);
  parsed.voiceCount = voices;
  parsed.harmonicCount = harmonics;
  parsed.bands.resize(records);
  const uint8_t* at = bytes.data() + kHeaderBytes;
  for (ToneBandRecipe& record : parsed.bands) {
    for (float& parameter : record.parameters) {
      parameter = le::f32(at);
      at += 4;
      if (!inRange(parameter, 0.0f, 100000.0f)) return kBadValue;
    }
    for (std::vector<float>* spectrum : {&record.spectrumA, &record.spectrumB}) {
      spectrum->resize(static_cast<size_t>(harmonics));
      for (float& amplitude : *spectrum) {
        amplitude = le::f32(at);
        at += 4;
        if (!inRange(amplitude, -4.0f, 4.0f)) return kBadValue;
      }
    }
  }
  table = std::move(parsed);
  return 0;
}

std::vector<uint8_t> encodeToneTable(const ToneTableData& table) {
  std::vector<uint8_t> out(std::begin("STBN"), std::begin("STBN") + 4);
  le::put16(out, kVersion);
  le::put16(out, static_cast<uint16_t>(table.family));
  le::put16(out, static_cast<uint16_t>(table.voiceCount));
  le::put16(out, kToneBandCount);
  le::put16(out, static_cast<uint16_t>(table.harmonicCount));
  le::put16(out, kToneParameterCount);
  for (const ToneBandRecipe& record : table.bands) {
    for (const float parameter : record.parameters) le::putF32(out, parameter);
    for (int h = 0; h < table.harmonicCount; ++h) le::putF32(out, record.spectrumA[h]);
    for (int h = 0; h < table.harmonicCount; ++h) le::putF32(out, record.spectrumB[h]);
  }
  le::put32(out, fnv1a(out));
  return out;
}

}  // namespace swarodi
