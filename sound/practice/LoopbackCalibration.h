#pragma once
// The loopback calibration: a few clicks played through the output and heard back through the
// input, placed on the output's time as a take is. Where they come back later (or earlier) than
// the devices' reported latencies say is what those reports leave out.
#include <functional>
#include <optional>
#include <string>

#include "sound/WaveIn.h"
#include "sound/WaveOut.h"

namespace swarodi {

struct LoopbackMeasure {
  std::optional<double> extraDelaySeconds;  // nothing when too few clicks came back
  int clicksPlayed = 0;
  int clicksHeard = 0;
  std::string problem;  // why there is no measure, in words for a message
};

// Opens both devices, plays the clicks and closes them again; `wait` lets the caller's events
// run (and time pass) between two looks at the devices.
LoopbackMeasure measureLoopback(WaveOut& output, WaveIn& input, const std::function<void()>& wait);

}  // namespace swarodi
