#pragma once
// Which note of a compiled table is sounding at a moment of its block, read from the words the
// synthesizer plays (steady part, then the glide into the next note) and the side array of note
// texts.
#include <cstdint>

#include "notation/BlockTable.h"

namespace swarodi {

// units: 1/1600 s since the block began. A rest, and the end of the block, keep the note before;
// an empty span (start 0) before the block's first note or for a block that is not in the table.
NoteTextSpan soundingNote(const BlockTable& table, int block, int64_t units);

}  // namespace swarodi
