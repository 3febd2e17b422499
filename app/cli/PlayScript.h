#pragma once
// The command line's event pump during a play: presses Stop and Pause at scripted times (seconds
// from the first yield, when block 0 is already queued) or Stop on Ctrl+C, and sleeps briefly
// while the device is busy so that waiting costs no processor time.
#include <chrono>
#include <functional>
#include <optional>

#include "common/EventPump.h"
#include "sound/WaveOut.h"

namespace swarodi::cli {

class PlayScript : public EventPump {
 public:
  PlayScript(std::function<void()> stop, std::function<void()> pause) : stop_(std::move(stop)), pause_(std::move(pause)) {}

  // The block whose end a yield waits for; until it is known, yields do not sleep.
  void watchDevice(const WaveHeader& header) { header_ = &header; }

  // Stops on SIGINT from now on.
  void catchInterrupt();
  void yield() override;

  std::optional<double> stopAfterSeconds;
  std::optional<double> pauseAtSeconds;
  double resumeAtSeconds = 0;

  bool stopped = false;
  int pauses = 0;
  int resumes = 0;

 private:
  double secondsSinceStart();

  const WaveHeader* header_ = nullptr;
  std::function<void()> stop_;
  std::function<void()> pause_;
  std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace swarodi::cli
