#pragma once
// Moves the play settings to another sample rate: the values counted in samples (echo delays,
// the beat spacing) are rescaled so that they keep their length in time.
#include <cstdint>

#include "sound/PlaySettings.h"

namespace swarodi {

bool isSupportedSampleRate(int32_t sampleRate);  // 11025 or 44100

// Does nothing for an unsupported rate.
void switchSampleRate(PlaySettings& settings, int32_t sampleRate);

}  // namespace swarodi
