#include "documents/SoundInputDelay.h"

#include <cmath>
#include <string>

namespace swarodi {

double soundInputDelaySeconds(const OptionsFile& options) {
  const std::optional<std::string> text = options.value(kSoundInputDelayKey);
  if (!text) return 0.0;
  size_t used = 0;
  double ms = 0.0;
  try {
    ms = std::stod(*text, &used);
  } catch (const std::exception&) {
    return 0.0;
  }
  if (used != text->size() || !std::isfinite(ms) || std::abs(ms) > kLongestSoundInputDelayMs) return 0.0;
  return ms / 1000.0;
}

void storeSoundInputDelay(const std::filesystem::path& optionsFile, double seconds, Prompts& prompts) {
  storeOption(optionsFile, kSoundInputDelayKey, std::to_string(std::lround(seconds * 1000.0)), prompts);
}

}  // namespace swarodi
