#pragma once
// A sound device that makes no sound: it answers as configured, logs every call and keeps a copy
// of what was queued. Buffers complete at once, or when the test says so.
#include <cstdint>
#include <vector>

#include "sound/WaveOut.h"
#include "sound/platform/DeviceLog.h"

namespace swarodi {

struct NullWaveOutConfig {
  int deviceCount = 1;
  int openResult = 0;
  int volumeResult = 0;  // answer of getVolume for every id
  uint32_t volumeWord = 0xFFFFFFFF;
  int formatResult = 0;        // answer of queryFormat for every id
  bool completeAtOnce = true;  // false: complete() finishes the queued buffer
  int failPrepareOnWrite = 0;  // the Nth prepare (1-based) fails with code 11
  int failWriteOnWrite = 0;    // the Nth write (1-based) fails with code 5
};

class NullWaveOut : public WaveOut {
 public:
  explicit NullWaveOut(DeviceLog& log, NullWaveOutConfig config = {}) : config(config), log_(log) {}

  int deviceCount() override;
  int queryFormat(int deviceId, int bitsPerSample) override;
  int getVolume(int deviceId, uint32_t& volumeWord) override;
  int setVolume(int deviceId, uint32_t volumeWord) override;
  int open() override;
  int prepareHeader(WaveHeader& header) override;
  int write(WaveHeader& header) override;
  int unprepareHeader(WaveHeader& header) override;
  int pause() override;
  int restart() override;
  int reset() override;
  int close() override;
  void setDoneListener(std::function<void()> listener) override { doneListener_ = std::move(listener); }
  // Every completed buffer counts as heard in full.
  int64_t playedSamples() override { return heardSamples_; }

  // Marks the queued buffer heard.
  void complete();

  NullWaveOutConfig config;
  std::vector<int16_t> queuedSamples;  // every written buffer, back to back
  int writes = 0;
  bool isOpen = false;
  bool paused = false;

 private:
  DeviceLog& log_;
  WaveHeader* queued_ = nullptr;
  std::function<void()> doneListener_;
  int prepares_ = 0;
  int64_t heardSamples_ = 0;
};

}  // namespace swarodi
