#pragma once
// Little-endian fields of the binary formats the synthesizer reads and writes.
#include <cstdint>
#include <cstring>
#include <vector>

namespace swarodi::le {

inline uint16_t u16(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | at[1] << 8);
}
inline int16_t i16(const uint8_t* at) {
  return static_cast<int16_t>(u16(at));
}
inline uint32_t u32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}
inline float f32(const uint8_t* at) {
  const uint32_t bits = u32(at);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline void put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
inline void putF32(std::vector<uint8_t>& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  put32(out, bits);
}

}  // namespace swarodi::le
