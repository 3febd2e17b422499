#pragma once
// Where in the piece the sound is by the output's clock: the blocks of each segment's table laid
// one after another, as the expected notes lay them, so that a take and its notes share a time.
// The time is the one heard: where the play's speed changed, the written time after it is
// stretched by the new speed, and the notes are moved alike.
#include <cstdint>
#include <optional>
#include <vector>

#include "notation/BlockTable.h"
#include "sound/PlayTimeline.h"
#include "sound/practice/ExpectedNotes.h"

namespace swarodi {

class PieceClock {
 public:
  // Each segment's table as it is compiled for the play, in order (segment 0 begins the piece
  // again); the moments read next are of this segment.
  void segmentCompiled(int segment, const BlockTable& table);
  // The piece's seconds at a moment of the segment compiled last; empty before the first.
  std::optional<double> secondsAt(const BlockMoment& moment);
  // The heard seconds of a written moment of the piece, by the speeds heard so far.
  double heardSeconds(double writtenSeconds) const;
  // The notes as heard; the same as written until the speed changes.
  ExpectedPiece heardPiece(const ExpectedPiece& written) const;
  // Grows by one at each change of speed heard.
  size_t speedsHeard() const { return stretches_.size(); }

 private:
  // From a written moment on, one written second sounds for `scale` seconds.
  struct Stretch {
    double writtenFrom;
    double heardFrom;
    double scale;
  };

  std::vector<int64_t> blockStartUnits_;  // of the segment playing, and its end
  int64_t segmentStartUnits_ = 0;         // the segments before it, one after another
  std::vector<Stretch> stretches_;
};

}  // namespace swarodi
