#pragma once
// Start-up's check that the auto-thaalam beat sounds are there; the program goes on without them.
#include "common/Prompts.h"
#include "sound/PlaySettings.h"

namespace swarodi {

// False, with the message, when beatSoundFile is missing from the data folder.
bool checkBeatSoundFile(const PlaySettings& settings, Prompts& prompts);

}  // namespace swarodi
