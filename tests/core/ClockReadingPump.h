#pragma once
// A play on a real engine with the device clock read at every yield of the driver.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "common/EventPump.h"
#include "program/platform/DeviceSoundEngine.h"
#include "sound/platform/NullWaveOut.h"

namespace swarodi::test {

class ClockReadingPump : public EventPump {
 public:
  struct Reading {
    int64_t played;
    std::optional<BlockMoment> moment;
  };
  void yield() override { read(); }
  void waitForProgress(int maxMs) override {
    read();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(maxMs, 2)));
  }
  DeviceSoundEngine* engine = nullptr;
  NullWaveOut* nullWave = nullptr;  // when set, the null device hears one block a yield
  std::vector<Reading> readings;

 protected:
  // After each reading, with the samples heard so far.
  virtual void heard(int64_t /*played*/) {}

 private:
  void read() {
    if (engine == nullptr || !engine->driver().playBusy || !engine->device().waveIsOpen) return;
    const int64_t played = engine->backends().wave->playedSamples();
    readings.push_back({played, engine->soundingMoment()});
    if (nullWave != nullptr) nullWave->complete();
    heard(played);
  }
};

}  // namespace swarodi::test
