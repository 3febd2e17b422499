#pragma once
// The sung pitch, frame by frame, and where sounds begin: YIN (computed through FFTs) over a window of about 46 ms, moved
// on 10 ms at a time. It takes the sound in pieces of any size, so a recording and a live input
// share it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace swarodi {

struct PitchTrack {
  int32_t sampleRate = 0;
  double hopSeconds = 0.0;
  double firstSeconds = 0.0;  // the moment frame 0 describes: the middle of its window
  std::vector<float> hz;      // 0 where nothing clear sounds
  std::vector<double> attacks; // seconds where a new sound began: a pluck, a tongue, a syllable
  double lengthSeconds = 0.0; // of the sound fed

  double secondsOf(size_t frame) const { return firstSeconds + hopSeconds * static_cast<double>(frame); }
};

class PitchTracker {
 public:
  explicit PitchTracker(int32_t sampleRate);
  ~PitchTracker();
  PitchTracker(const PitchTracker&) = delete;
  PitchTracker& operator=(const PitchTracker&) = delete;

  void feed(std::span<const int16_t> samples);
  const PitchTrack& track() const { return track_; }
  // A count of fed samples after which the frames and the resampler's blocks begin afresh, so a
  // tracker started there continues this one's frame grid.
  size_t alignedSamples() const;
  size_t framesPerAlignment() const;

 private:
  void take(float sample);
  void track(float sample);

  struct Aubio;
  std::unique_ptr<Aubio> aubio_;
  PitchTrack track_;
  std::vector<float> pending_;  // at the take's rate, for the resampler
  std::vector<float> tracked_;  // at the tracking rate, for the next hop
  int64_t fed_ = 0;
};

// Why no pitch can be tracked (the tracker's library is missing), asked before listening or
// scoring so nothing is begun that would fail halfway; the trackers throw it otherwise.
std::optional<std::string> pitchTrackingProblem();

// A whole take; a long one is tracked in pieces side by side.
PitchTrack trackPitch(std::span<const int16_t> samples, int32_t sampleRate);

}  // namespace swarodi
