#pragma once
// What one tone band of one voice sounds like: its two wavetables and its parameters.
#include <array>

#include "sound/synth/MipWavetable.h"
#include "sound/synth/ToneTable.h"

namespace swarodi {

struct BandTimbre {
  MipWavetable tableA;
  MipWavetable tableB;
  std::array<float, kToneParameterCount> parameters{};

  float operator[](int slot) const { return parameters[slot]; }
};

}  // namespace swarodi
