#pragma once
// What the real device and the file device share: the sample stream with its volume, and the
// answers about devices and formats that do not depend on where the samples go.
#include <cstdint>

#include "sound/WaveOut.h"
#include "sound/platform/SampleStream.h"

namespace swarodi {

class StreamedWaveOut : public WaveOut {
 public:
  explicit StreamedWaveOut(size_t leadSamples) : stream_(leadSamples) {}

  // The program's own stream gain stands for the device volume, so every id answers alike.
  int getVolume(int deviceId, uint32_t& volumeWord) override;
  int setVolume(int deviceId, uint32_t volumeWord) override;
  int prepareHeader(WaveHeader& header) override;
  int unprepareHeader(WaveHeader& header) override;
  void setDoneListener(std::function<void()> listener) override { stream_.setDoneListener(std::move(listener)); }

  // What was handed over to the device; a real device subtracts what its latency still holds.
  int64_t playedSamples() override { return stream_.handedOut(); }

  SampleStream& stream() { return stream_; }

 protected:
  bool validDeviceId(int deviceId) { return deviceId >= kWaveMapper && deviceId < deviceCount(); }

  SampleStream stream_;
  uint32_t volumeWord_ = 0xFFFFFFFF;
};

}  // namespace swarodi
