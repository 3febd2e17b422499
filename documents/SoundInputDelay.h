#pragma once
// How much later than the devices report a sound played comes back through the input, as the
// loopback calibration measured it: Sing Along places what it hears that much earlier.
#include <filesystem>

#include "common/Prompts.h"
#include "documents/OptionsFile.h"

namespace swarodi {

constexpr const char* kSoundInputDelayKey = "soundInputDelayMs";
// Beyond this a measure is a device fault, not a latency.
constexpr double kLongestSoundInputDelayMs = 1000.0;

// 0 where the file holds none, or a value that is not a number of milliseconds within the limit.
double soundInputDelaySeconds(const OptionsFile& options);
void storeSoundInputDelay(const std::filesystem::path& optionsFile, double seconds, Prompts& prompts);

}  // namespace swarodi
