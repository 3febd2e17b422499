#include "sound/platform/DevicePlayback.h"

namespace swarodi {

DevicePlayback::DevicePlayback(AudioBackends backends, const PlaybackWiring& w, BufferMemory& memory)
    : backends_(std::move(backends)),
      program_(w.program),
      buffers_(memory),
      device_(*backends_.wave, *backends_.midi, w.program.play.playStopFlag, w.prompts),
      renderer_(synth_, buffers_, w.program.settings),
      driver_({w.program.settings, w.program.table, w.program.compiler, w.program.play, device_, renderer_, buffers_,
               w.window, w.host, w.prompts, w.pump}),
      control_(device_, driver_, w.program.play, w.program.compiler, w.window, w.host) {}

DevicePlayback::~DevicePlayback() {
  shutDown();
}

int16_t DevicePlayback::startUp() {
  device_.readDeviceCount();
  device_.probeWaveDevices();
  device_.readStartupVolume();
  return buffers_.allocateBuffers();
}

void DevicePlayback::shutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  device_.stopAndClose();
  if (device_.volumeControlAvailable == 1) device_.wave.setVolume(device_.volumeDeviceId, device_.startupWaveVolume);
  buffers_.releaseBuffers(buffers_.bufferAllocResult);
}

void DevicePlayback::startPlayback() {
  if (buffers_.bufferAllocResult != 1) return;
  driver_.startPlayback();
}

void DevicePlayback::playSingleBlock(int32_t instrumentCode, const std::string& sruthiFile) {
  if (buffers_.bufferAllocResult != 1) return;
  int32_t noDrone = 0;
  std::string droneFile = sruthiFile;
  driver_.runPlayback(0, instrumentCode, noDrone, 0, droneFile);
}

void DevicePlayback::pauseClicked() {
  control_.pauseClicked();
}

void DevicePlayback::stopClicked() {
  control_.stopClicked();
}

void DevicePlayback::setVolume(uint32_t volumeWord) {
  device_.wave.setVolume(device_.volumeDeviceId, volumeWord);
}

std::unique_ptr<DevicePlayback> makeDevicePlayback(const PlaybackWiring& wiring) {
  std::string error;
  auto backends = makeAudioBackends(audioChoiceFromEnvironment(), error);
  if (!backends) {
    wiring.prompts.message(error + "\r\nThe program will play nothing.");
    backends = makeAudioBackends("null", error);
  }
  return std::make_unique<DevicePlayback>(std::move(*backends), wiring);
}

}  // namespace swarodi
