#include "sound/DroneFileCheck.h"

#include "sound/TempSruthiFile.h"
#include "sound/synth/DroneLoop.h"
#include "sound/synth/FileBytes.h"
#include "sound/synth/WavReader.h"

namespace swarodi {

bool isUsableDrone(const std::string& name) {
  const auto bytes = readFileBytes(sruthiFilePath(name), kMaxSruthiFileBytes);
  if (!bytes) return false;
  const auto wav = parseWav(*bytes);
  return wav && DroneLoop::canLoop(wav->samples.size());
}

}  // namespace swarodi
