#pragma once
// The sound engine as the window drives it: the four sample buffers, the wave and MIDI outputs
// with the volume device, the synthesizer and the playback driver, and the Pause and Stop
// actions. Nothing plays while the buffers are not allocated.
#include <memory>

#include "app/ProgramState.h"
#include "sound/PlayControl.h"
#include "sound/PlaybackControl.h"
#include "sound/PlaybackDriver.h"
#include "sound/platform/AudioBackends.h"

namespace swarodi {

struct PlaybackWiring {
  ProgramState& program;
  PlayHost& window;
  PlaybackHost& host;
  Prompts& prompts;
  EventPump& pump;
};

class DevicePlayback : public PlaybackControl {
 public:
  DevicePlayback(AudioBackends backends, const PlaybackWiring& wiring, BufferMemory& memory = systemBufferMemory());
  ~DevicePlayback() override;

  int16_t startUp() override;
  void shutDown() override;
  void startPlayback() override;
  void pauseClicked() override;
  void stopClicked() override;
  void playSingleBlock(int32_t instrumentCode, const std::string& sruthiFile) override;
  void setExitRequested(bool requested) override { driver_.exitRequested = requested; }
  void setVolume(uint32_t volumeWord) override;
  bool volumeControlAvailable() override { return device_.volumeControlAvailable == 1; }

  bool paused() const { return control_.playPaused == 1; }
  const PlaybackDriver& driver() const { return driver_; }
  PlaybackDriver& driver() { return driver_; }
  const AudioBackends& backends() const { return backends_; }

 private:
  AudioBackends backends_;
  ProgramState& program_;
  SampleBuffers buffers_;
  SoundDevice device_;
  ToneSynth synth_;
  ToneSynthRenderer renderer_;
  PlaybackDriver driver_;
  PlayControl control_;
  bool shutDown_ = false;
};

// The engine on the outputs that $SWARODI_AUDIO names; a choice it does not know is reported and
// the program goes on silent.
std::unique_ptr<DevicePlayback> makeDevicePlayback(const PlaybackWiring& wiring);

}  // namespace swarodi
