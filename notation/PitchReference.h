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

// Instruments 3 and 4 are the flutes: their tones sit an octave up and their drone plays louder.
inline bool isFlute(int instrumentCode) { return instrumentCode == 3 || instrumentCode == 4; }

}  // namespace swarodi
