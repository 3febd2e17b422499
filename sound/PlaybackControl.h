#pragma once
// What the window asks of the playback driver: run a compiled table, and the device actions of
// Pause, Resume, Stop and the volume bar. The driver sets and clears playStopFlag itself.
#include <cstdint>
#include <optional>

namespace swarodi {

struct EditorSelection {
  int start = 0;  // 0-based editor position
  int length = 0;
};

class PlaybackControl {
 public:
  virtual ~PlaybackControl() = default;
  // Returns when the play has ended or was stopped.
  virtual void startPlayback() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Unprepares, resets and closes the device and the MIDI output; sets playStopFlag.
  virtual void stop() = 0;
  virtual void setVolume(uint32_t volumeWord) = 0;
  virtual bool volumeControlAvailable() = 0;
  // The selection remembered when the play began, when blocks were being highlighted.
  virtual std::optional<EditorSelection> selectionAtPlayStart() = 0;
};

// Until the driver is wired in: plays nothing and returns at once.
class SilentPlayback : public PlaybackControl {
 public:
  explicit SilentPlayback(int16_t& playStopFlag) : playStopFlag_(playStopFlag) {}
  void startPlayback() override { playStopFlag_ = 0; }
  void pause() override {}
  void resume() override {}
  void stop() override { playStopFlag_ = 1; }
  void setVolume(uint32_t) override {}
  bool volumeControlAvailable() override { return true; }
  std::optional<EditorSelection> selectionAtPlayStart() override { return std::nullopt; }

 private:
  int16_t& playStopFlag_;
};

}  // namespace swarodi
