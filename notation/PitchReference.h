#pragma once
// What the compiler needs from the sound settings to turn a swara into a pitch word: the
// instrument (for its tone band) and the sruthi's pitch over the instrument's reference.
#include <cstdint>

namespace swarodi {

struct PitchReference {
  int32_t instrumentCode = 0;
  int16_t sruthiPitch = 0;
  int16_t pitchReference = 0;
};

}  // namespace swarodi
