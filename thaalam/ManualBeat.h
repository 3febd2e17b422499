#pragma once
// The manual beat's instrument and pitch choices, with the MIDI program and note they give.
#include "sound/PlaySettings.h"

namespace swarodi {

// index 0 Bell ("72"), 1 Wood ("73"), 2 Drum ("75"); recomputes beatNote.
void setBeatInstrument(PlaySettings& settings, int index);
// index 0 Low, 1 Medium, 2 High: 12 semitones a step; recomputes beatNote.
void setBeatPitch(PlaySettings& settings, int index);

}  // namespace swarodi
