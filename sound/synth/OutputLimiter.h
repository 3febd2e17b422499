#pragma once
// Keeps the mix inside 16 bits without hard clipping: a gain that falls within about a
// millisecond when the peak passes the threshold and recovers slowly, followed by a soft knee
// for what the gain has not yet caught. Below the threshold the samples pass unchanged.
#include <cstdint>

#include "sound/synth/SampleClock.h"
namespace swarodi {

class OutputLimiter {
 public:
  explicit OutputLimiter(int32_t sampleRate = SampleClock::kStandardRate);
  void reset();
  void process(const float* mix, int16_t* out, int32_t count);

 private:
  float softKnee(float value) const;
  bool steady(float gain) const;
  // Rounds the samples before the first that passes the threshold, at gain; returns how many.
  int32_t passQuiet(const float* mix, int16_t* out, int32_t count, float gain) const;
  // Rounds whole groups of samples while the gain only recovers; returns how many.
  int32_t recover(const float* mix, int16_t* out, int32_t count, float& gain) const;

  float threshold_;
  float attack_;
  float release_;
  float peakRelease_;
  float peak_ = 0.0f;
  float gain_ = 1.0f;
};

}  // namespace swarodi
