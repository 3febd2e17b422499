#pragma once
// Where in the piece the sound is by the output's clock: the blocks of each segment's table laid
// one after another, as the expected notes lay them, so that a take and its notes share a time.
#include <cstdint>
#include <optional>
#include <vector>

#include "notation/BlockTable.h"
#include "sound/PlayTimeline.h"

namespace swarodi {

class PieceClock {
 public:
  // Each segment's table as it is compiled for the play, in order (segment 0 begins the piece
  // again); the moments read next are of this segment.
  void segmentCompiled(int segment, const BlockTable& table);
  // The piece's seconds at a moment of the segment compiled last; empty before the first.
  std::optional<double> secondsAt(const BlockMoment& moment) const;

 private:
  std::vector<int64_t> blockStartUnits_;  // of the segment playing, and its end
  int64_t segmentStartUnits_ = 0;         // the segments before it, one after another
};

}  // namespace swarodi
