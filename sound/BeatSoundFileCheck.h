#pragma once
// Start-up's check that the auto-thaalam beat sounds are there and usable; the program goes on
// without them.
#include "common/Prompts.h"
#include "sound/PlaySettings.h"

namespace swarodi {

// False, with one message, when beatSoundFile is missing from the data folder, or is there but
// is not a 16-bit PCM WAV file long enough to hold a stroke for every sruthi.
bool checkBeatSoundFile(const PlaySettings& settings, Prompts& prompts);

}  // namespace swarodi
