#pragma once
// A MIDI output that sounds nothing and records the packed messages it was sent.
#include <cstdint>
#include <vector>

#include "sound/MidiOut.h"
#include "sound/platform/DeviceLog.h"

namespace swarodi {

class NullMidiOut : public MidiOut {
 public:
  explicit NullMidiOut(DeviceLog& log) : log_(log) {}

  int open() override;
  int shortMessage(uint32_t message) override;
  int getVolume(int deviceId, uint32_t& volumeWord) override;
  int setVolume(int deviceId, uint32_t volumeWord) override;
  int close() override;

  std::vector<uint32_t> messages;
  uint32_t volumeWord = 0x80008000;
  bool isOpen = false;
  int openResult = 0;

 private:
  DeviceLog& log_;
};

}  // namespace swarodi
