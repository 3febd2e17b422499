#pragma once
// The manual thaalam beat: its MIDI program and note from the beat instrument and pitch, and the
// packed short messages the player sends on channel 1 (status in the low byte, then data 1, data 2).
#include <cstdint>

#include "sound/PlaySettings.h"

namespace swarodi {

// Index 0 Bell ("72"), 1 Wood ("73"), 2 Drum ("75"); recomputes beatNote.
void setBeatInstrument(PlaySettings& settings, int instrumentIndex);
// Index 0 Low, 1 Medium, 2 High (12 semitones apart); recomputes beatNote.
void setBeatPitch(PlaySettings& settings, int pitchIndex);

constexpr uint32_t kCleanupNoteOff = 0x303680;

uint32_t beatProgramMessage(const PlaySettings& settings);
uint32_t beatNoteOnMessage(const PlaySettings& settings);
uint32_t beatNoteOffMessage(const PlaySettings& settings);

}  // namespace swarodi
