#include "documents/HighDefinitionSound.h"

#include "documents/OptionsFile.h"
#include "sound/SampleRateSwitch.h"
#include "sound/synth/SoundFileAtRate.h"

namespace swarodi {

bool restoreHighDefinitionSound(PlaySettings& settings, const std::filesystem::path& optionsFile) {
  const OptionValues values = readOptionsFile(optionsFile);
  const auto found = values.find(kHighDefinitionSoundKey);
  const bool on = found != values.end() && found->second == "1";
  if (on) switchSampleRate(settings, kHighDefinitionSampleRate);
  return on;
}

void chooseHighDefinitionSound(PlaySettings& settings, bool on, const std::filesystem::path& optionsFile,
                               Prompts& prompts) {
  switchSampleRate(settings, on ? kHighDefinitionSampleRate : kStandardSampleRate);
  OptionValues values = readOptionsFile(optionsFile);
  values[kHighDefinitionSoundKey] = on ? "1" : "0";
  if (const auto error = writeOptionsFile(optionsFile, values))
    prompts.message("The sound option could not be saved in " + optionsFile.string() + ": " + error->description);
}

}  // namespace swarodi
