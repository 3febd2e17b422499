#pragma once
// Which block each stretch of the device's samples holds, so that the device clock (samples heard
// since open) can be read back as a block, a place inside it, and a place in the thaalam cycle.
#include <array>
#include <cstdint>
#include <optional>

#include "sound/synth/SampleClock.h"

namespace swarodi {

struct BlockMoment {
  int block = 0;
  int64_t samplesIntoBlock = 0;
  int64_t samplesIntoCycle = 0;  // since the automatic beats last began their cycle, at today's spacing
  int beatMarksHeard = 0;        // blocks opened by "+" so far, this one included
  SampleClock clock;             // the device's, which counts these samples
  // A block played in pieces: the written units before this piece, the heard units per written
  // one, and the samples into the piece.
  int64_t unitsBeforePiece = 0;
  double heardScale = 1.0;
  int64_t samplesIntoPiece = 0;
  float samplesPerAksharam = 0;  // the beats' spacing heard here; 0 when not known
};

// One queued buffer: a whole block, or a piece of one.
struct QueuedBlock {
  int block = 0;
  int64_t samples = 0;
  bool cycleRestart = false;  // the beat cycle begins at its first sample
  bool beatMark = false;      // it begins with "+"
  bool blockStart = true;     // it holds the block's first sample
  int64_t unitsBeforePiece = 0;
  double heardScale = 1.0;
  float samplesPerAksharam = 0;
};

class PlayTimeline {
 public:
  // At each open of the device: its count starts again from 0, at the rate it opened with.
  void restart(const SampleClock& clock);
  // Each queued buffer, in order.
  void queued(const QueuedBlock& block);
  // The block sounding when `played` samples have been heard; empty before the first buffer and
  // once the clock has passed the last one queued.
  std::optional<BlockMoment> at(int64_t played) const;

 private:
  struct Stretch {
    int64_t first = 0;
    int64_t samples = 0;
    double cycleStart = 0;
    int beatMarks = 0;
    int block = 0;
    int64_t blockFirst = 0;
    int64_t unitsBeforePiece = 0;
    double heardScale = 1.0;
    float samplesPerAksharam = 0;
  };
  // The device holds at most two buffers; a few more cover a clock that lags behind.
  std::array<Stretch, 8> recent_{};
  int count_ = 0;
  int64_t queuedEnd_ = 0;
  int64_t blockFirst_ = 0;
  // Where the cycle would have begun at the spacing heard now: it moves at a change of spacing,
  // so the aksharam reached so far carries on, as the beats do.
  double cycleStart_ = 0;
  float step_ = 0;
  int beatMarks_ = 0;
  SampleClock clock_;
};

}  // namespace swarodi
