#include "documents/SoundInputDelay.h"

#include <cmath>
#include <string>

#include "documents/InputFields.h"

namespace swarodi {

double soundInputDelaySeconds(const OptionsFile& options) {
  const std::optional<std::string> text = options.value(kSoundInputDelayKey);
  const std::optional<double> ms = text ? strictNumber(*text) : std::nullopt;
  if (!ms || std::abs(*ms) > kLongestSoundInputDelayMs) return 0.0;
  return *ms / 1000.0;
}

void storeSoundInputDelay(const std::filesystem::path& optionsFile, double seconds, Prompts& prompts) {
  storeOption(optionsFile, kSoundInputDelayKey, std::to_string(std::lround(seconds * 1000.0)), prompts);
}

}  // namespace swarodi
