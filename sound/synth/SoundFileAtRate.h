#pragma once
// The drones and the beat sound file exist once per sample rate: the standard files keep their
// names, and each other rate's copy sits beside them as "name-RATE.wav".
#include <cstdint>
#include <string>

namespace swarodi {

constexpr int32_t kStandardSampleRate = 11025;
constexpr int32_t kHighDefinitionSampleRate = 44100;

std::string soundFileAtRate(const std::string& fileName, int32_t sampleRate);

}  // namespace swarodi
