#pragma once
#include <cstdint>

namespace swarodi {

// The tone band 0..4 of a phrase from its first and last pitch (0.1 Hz) for an instrument:
// the band of the first note, moved up towards the last note's band when the phrase rises by
// two bands or more. Pitches at or above the top edge (2000 Hz) lie in band 4.
int16_t toneBand(int32_t firstPitch, int32_t lastPitch, int instrumentCode);

}  // namespace swarodi
