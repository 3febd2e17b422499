// The loopback calibration on the system's default output and input through PortAudio: prints
// what the devices leave out of their latency, as Options > Calibrate Sound Input measures it.
#include <chrono>
#include <cstdio>
#include <thread>

#include "sound/platform/PortAudioWaveIn.h"
#include "sound/platform/PortAudioWaveOut.h"
#include "sound/practice/LoopbackCalibration.h"

int main() {
  swarodi::PortAudioWaveOut output;
  swarodi::PortAudioWaveIn input;
  const swarodi::LoopbackMeasure measure = swarodi::measureLoopback(
      output, input, [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
  if (!measure.extraDelaySeconds) {
    std::fprintf(stderr, "calibrate-loopback: %s (%d of %d heard)\n", measure.problem.c_str(), measure.clicksHeard,
                 measure.clicksPlayed);
    return 1;
  }
  std::printf("{\"extraMs\": %.1f, \"heard\": %d, \"inputLatencyMs\": %.1f}\n", *measure.extraDelaySeconds * 1000.0,
              measure.clicksHeard, input.latencySeconds() * 1000.0);
  return 0;
}
