#pragma once
// A block rendered as several synthesizer calls, each a stretch of its written time, so that a
// change of speed can begin at an aksharam boundary inside a block and each call stays short
// enough to be changed soon. Cuts between entries leave the sound as one call would make it; a
// cut inside a phrase goes on at the pitch reached, in a phrase of its own the voice joins
// smoothly.
#include <cstdint>
#include <vector>

#include "sound/synth/BlockReader.h"

namespace swarodi {

// Where the piece beginning at `from` (written units into the block) ends: at the first entry
// end at or after `boundary`, but never past `limit` nor the block's end.
int64_t pieceEnd(const BlockContent& block, int64_t from, int64_t boundary, int64_t limit);

// The words of the stretch [from, to) of the block for one synthesizer call (entries, then 149),
// every duration times `scale`. Rounded so that the pieces of a block add up to the rounded
// whole. False when a cut phrase would need more notes than an entry holds.
bool pieceWords(const BlockContent& block, int64_t from, int64_t to, double scale, std::vector<int32_t>& words);

// Written units from `from` to the first aksharam boundary at or after it, for a place
// `aksharams` (fractional) into the cycle and an aksharam of `aksharamUnits`.
int64_t unitsToBoundary(double aksharams, int64_t aksharamUnits);

}  // namespace swarodi
