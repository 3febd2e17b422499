#include "sound/platform/AudioBackends.h"

#include <cstdlib>

#include "sound/platform/FileWaveOut.h"
#include "sound/platform/FluidMidiOut.h"
#include "sound/platform/NullMidiOut.h"
#include "sound/platform/NullWaveOut.h"
#include "sound/platform/PortAudioWaveOut.h"

namespace swarodi {

std::string audioChoiceFromEnvironment() {
  const char* choice = std::getenv("SWARODI_AUDIO");
  return choice != nullptr && *choice != '\0' ? choice : "portaudio";
}

std::optional<AudioBackends> makeAudioBackends(const std::string& choice, std::string& error) {
  AudioBackends backends;
  backends.log = std::make_unique<DeviceLog>();
  if (choice == "null") {
    backends.wave = std::make_unique<NullWaveOut>(*backends.log);
    backends.midi = std::make_unique<NullMidiOut>(*backends.log);
    return backends;
  }
  std::unique_ptr<StreamedWaveOut> wave;
  if (choice == "portaudio") {
    wave = std::make_unique<PortAudioWaveOut>();
  } else if (choice.rfind("file:", 0) == 0) {
    std::string path = choice.substr(5);
    bool fast = false;
    if (const size_t comma = path.rfind(','); comma != std::string::npos && path.substr(comma + 1) == "fast") {
      fast = true;
      path.resize(comma);
    }
    if (path.empty()) {
      error = "SWARODI_AUDIO=file:PATH needs a path";
      return std::nullopt;
    }
    wave = std::make_unique<FileWaveOut>(path, fast);
  } else {
    error = "SWARODI_AUDIO must be portaudio, null or file:PATH[,fast], not '" + choice + "'";
    return std::nullopt;
  }
  backends.midi = std::make_unique<FluidMidiOut>(wave->stream(), generalMidiSoundFont());
  backends.wave = std::move(wave);
  return backends;
}

}  // namespace swarodi
