#pragma once
// The system's default output (ALSA, PulseAudio or PipeWire) through PortAudio. The stream runs
// from open to close and plays silence when nothing is queued or while paused. Close waits until
// the last sample handed over has been heard, because stopping a PulseAudio stream does not drain.
#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "sound/platform/StreamedWaveOut.h"

namespace swarodi {

class PortAudioWaveOut : public StreamedWaveOut {
 public:
  PortAudioWaveOut();
  ~PortAudioWaveOut() override;

  int deviceCount() override;
  int queryFormat(int deviceId, int bitsPerSample) override;
  int open() override;
  int write(WaveHeader& header) override;
  int pause() override;
  int restart() override;
  int reset() override;
  int close() override;
  int64_t playedSamples() override;

  // The device thread's request for `frames` samples that will be heard from dacTime on.
  void fill(int16_t* out, unsigned long frames, double dacTime);

 private:
  int outputDevice(int deviceId);
  void stopStream();
  void waitUntilHeard();

  bool initialised_ = false;
  void* paStream_ = nullptr;
  bool running_ = false;
  // Written by the callback: the device clock when the last real sample handed over is heard.
  std::atomic<double> lastRealSampleHeardAt_{0};
  // The last few callbacks: real samples handed out before each, how many it took, when heard.
  struct Handout {
    int64_t before = 0;
    int64_t real = 0;
    double dacTime = 0;
  };
  std::mutex handoutMutex_;
  std::array<Handout, 64> handouts_{};  // more than the longest latency holds
  size_t nextHandout_ = 0;
  int64_t handedOut_ = 0;
};

}  // namespace swarodi
