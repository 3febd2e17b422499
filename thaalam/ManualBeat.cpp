#include "thaalam/ManualBeat.h"

namespace swarodi {

void setBeatInstrument(PlaySettings& settings, int index) {
  static constexpr const char* kPrograms[] = {"72", "73", "75"};
  if (index < 0 || index > 2) return;
  settings.beatProgram = kPrograms[index];
  settings.beatInstrumentIndex = static_cast<int16_t>(index);
  settings.beatInstrumentOffset = index == 0 ? 36 : 0;
  applyBeatNoteRule(settings);
}

void setBeatPitch(PlaySettings& settings, int index) {
  if (index < 0 || index > 2) return;
  settings.beatPitchOffset = static_cast<int16_t>(12 * index);
  settings.beatPitchIndex = static_cast<int16_t>(index);
  applyBeatNoteRule(settings);
}

}  // namespace swarodi
