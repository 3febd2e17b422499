#include "program/platform/DeviceSoundEngine.h"

namespace swarodi {

DeviceSoundEngine::DeviceSoundEngine(AudioBackends backends, const EngineWiring& w, BufferMemory& memory)
    : backends_(std::move(backends)),
      program_(w.program),
      buffers_(memory),
      device_(*backends_.wave, *backends_.midi, w.program.play.playStopFlag, w.prompts),
      renderer_(synth_, buffers_, w.program.settings),
      driver_({w.program.settings, w.program.table, w.program.compiler, w.program.play, device_, renderer_, buffers_,
               w.window, w.prompts, w.pump}),
      control_(device_, driver_, w.program.play, w.program.compiler, w.window) {
  driver_.renderInPieces = true;
}

DeviceSoundEngine::~DeviceSoundEngine() {
  shutDown();
}

int16_t DeviceSoundEngine::startUp() {
  device_.readDeviceCount();
  device_.probeWaveDevices();
  device_.readStartupVolume();
  return buffers_.allocateBuffers();
}

void DeviceSoundEngine::shutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  device_.stopAndClose();
  if (device_.volumeControlAvailable) device_.wave.setVolume(device_.volumeDeviceId, device_.startupWaveVolume);
  buffers_.releaseBuffers(buffers_.bufferAllocResult);
}

void DeviceSoundEngine::startPlayback() {
  if (buffers_.bufferAllocResult != 1) return;
  control_.newPlay();
  driver_.startPlayback();
}

void DeviceSoundEngine::playSingleBlock(int32_t instrumentCode, const std::string& sruthiFile) {
  if (buffers_.bufferAllocResult != 1) return;
  int32_t noDrone = 0;
  std::string droneFile = sruthiFile;
  control_.newPlay();
  driver_.runPlayback(0, instrumentCode, noDrone, 0, droneFile);
}

void DeviceSoundEngine::pauseClicked() {
  control_.pauseClicked();
}

void DeviceSoundEngine::stopClicked() {
  control_.stopClicked();
}

void DeviceSoundEngine::setVolume(uint32_t volumeWord) {
  device_.wave.setVolume(device_.volumeDeviceId, volumeWord);
}

std::unique_ptr<DeviceSoundEngine> makeDeviceSoundEngine(const EngineWiring& wiring) {
  std::string error;
  auto backends = makeAudioBackends(audioChoiceFromEnvironment(), error);
  if (!backends) {
    wiring.prompts.message(error + "\r\nThe program will play nothing.");
    backends = makeAudioBackends("null", error);
  }
  return std::make_unique<DeviceSoundEngine>(std::move(*backends), wiring);
}

std::optional<BlockMoment> DeviceSoundEngine::soundingMoment() {
  if (!driver_.playBusy || !device_.waveIsOpen) return std::nullopt;
  return driver_.timeline.at(device_.wave.playedSamples());
}

}  // namespace swarodi
