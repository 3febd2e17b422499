#pragma once
// A block rendered as several synthesizer calls, each a stretch of its written time ending at an
// aksharam boundary, so that a change of speed is heard soon and can begin inside a phrase. A
// phrase begins in the call its first note falls in and sounds on through the calls after, so
// the pieces sound as the whole block would; only at a change is a phrase cut, its rest going on
// from the pitch reached in a phrase of its own, which the voice joins smoothly.
#include <cstdint>
#include <limits>
#include <vector>

#include "sound/synth/BlockReader.h"

namespace swarodi {

// Heard units at a written instant of the block: the scale counted from `origin`, so the
// lengths of all the pieces played at one speed add up without rounding drift.
struct HeardClock {
  int64_t origin = 0;
  double scale = 1.0;
  int64_t at(int64_t written) const;
};

// A stretch [from, to) of a block's written time. A phrase that would sound past cutAt is cut
// there (its voice ends, so the rest can go on at another speed); resumesCut says that a phrase
// cut at `from` goes on in this stretch.
struct PieceSpan {
  int64_t from = 0;
  int64_t to = 0;
  int64_t cutAt = std::numeric_limits<int64_t>::max();
  bool resumesCut = false;
};

// The words of the stretch for one call lasting clock.at(to) - clock.at(from) (entries, then
// 149): every entry beginning in it, whole unless cut, after a rest up to the first of them. An
// entry begun before `from` is left to sound on, unless its rest is resumed here. False when a
// cut phrase would need more notes than an entry holds.
bool pieceWords(const BlockContent& block, const PieceSpan& span, const HeardClock& clock,
                std::vector<int32_t>& words);

// Where the phrase sounding at `at` (begun before it) ends; `at` when none is.
int64_t phraseSoundingPast(const BlockContent& block, int64_t at);

// Written units from a place `aksharams` (fractional) into the cycle to the first aksharam
// boundary at or after it, for an aksharam of `aksharamUnits`.
int64_t unitsToBoundary(double aksharams, int64_t aksharamUnits);

}  // namespace swarodi
