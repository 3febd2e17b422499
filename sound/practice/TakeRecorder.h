#pragma once
// Records the sound input while a piece plays, places what it hears on the piece's own time by
// the two device clocks, and tracks the sung pitch as it comes. One thread polls it (a timer or
// a listener's own), never a device's callback: the device only fills the input's ring.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/WaveIn.h"
#include "sound/practice/ExpectedNotes.h"
#include "sound/practice/PitchTrack.h"

namespace swarodi {

// A take as the scoring wants it: sample 0 is what the input heard while the piece's first
// sample was heard.
struct RecordedTake {
  int32_t sampleRate = 0;
  std::vector<int16_t> samples;
  int64_t droppedSamples = 0;  // lost by the device before they could be read
};

struct RecorderSettings {
  int32_t sampleRate = 44100;  // asked of the input; a file keeps its own
  double saHz = 261.6;         // the sung points are in cents from this
  // How much later than the devices report a sound comes back (the loopback calibration).
  double extraDelaySeconds = 0.0;
};

class TakeRecorder {
 public:
  explicit TakeRecorder(WaveIn& input) : input_(input) {}
  ~TakeRecorder();
  TakeRecorder(const TakeRecorder&) = delete;
  TakeRecorder& operator=(const TakeRecorder&) = delete;

  // Opens the input: a device_result code; problem() tells why it failed.
  int start(const RecorderSettings& settings);
  bool recording() const { return tracker_ != nullptr; }
  std::string problem() const { return trackingProblem_.empty() ? input_.problem() : trackingProblem_; }

  // Reads what the input heard, then asks where the piece is by the output's clock now (empty
  // while none of it sounds: before its first sample, between segments, paused or after its
  // end): in that order, both delays shorten the offset.
  void poll(const std::function<std::optional<double>()>& pieceSecondsNow);

  // The sung contour so far on the piece's time, in cents from Sa, a NaN cents wherever no
  // clear pitch was heard; frames heard before the piece began are left out.
  const std::vector<ContourPoint>& sung() const { return sung_; }
  // The piece's time that input frame `seconds` belongs to, by the newest offset.
  std::optional<double> pieceSecondsOfInput(double inputSeconds) const;

  // Stops listening and hands over the take, up to where the piece was last heard plus what
  // came after it (at most `tailSeconds`).
  RecordedTake finish(double tailSeconds = 1.0);

 private:
  struct Anchor {
    double inputSeconds;  // of what had been read when the piece's clock was read
    double pieceSeconds;
    double offset;  // input seconds minus piece seconds, for the same moment
    int run;        // anchors between two jumps of the offset: a pause or a new segment
  };
  void readInput();
  void placeNewFrames();
  // The offset at an anchor: the largest of its run's near it, since both delays only lower it.
  double offsetAt(size_t anchor, bool lookAhead) const;

  WaveIn& input_;
  RecorderSettings settings_;
  std::string trackingProblem_;
  std::unique_ptr<PitchTracker> tracker_;
  std::vector<int16_t> heard_;
  std::vector<Anchor> anchors_;
  std::optional<Anchor> lastClock_;  // the previous poll's, while the piece sounds
  std::vector<ContourPoint> sung_;
  size_t framesPlaced_ = 0;
  double latency_ = 0.0;
};

}  // namespace swarodi
