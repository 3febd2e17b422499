// The drone and beat files are read from the data folder, where a user may put any file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/synth/DroneLoop.h"
#include "sound/synth/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto wav = swarodi::parseWav(std::span<const uint8_t>(data, size));
  if (wav) {
    static int16_t buffer[45000];
    swarodi::DroneLoop drone;
    drone.load(wav->samples, buffer, 45000);
  }
  return 0;
}
