#include "app/ProgramState.h"

namespace swarodi {

void ProgramState::chooseInstrument(int instrumentCode) {
  settings.instrumentCode = instrumentCode;
  settings.menuInstrumentCode = static_cast<int16_t>(instrumentCode);
  setPitchReference(settings, settings.sruthiIndex, instrumentCode);
}

void ProgramState::chooseSruthi(int sruthiIndex) {
  settings.sruthiIndex = static_cast<int16_t>(sruthiIndex);
  settings.sruthiFile = sruthiEntry(sruthiIndex).file;
  applySruthiBeatOffsets(settings);
  applyBeatNoteRule(settings);
  setPitchReference(settings, sruthiIndex, settings.instrumentCode);
}

}  // namespace swarodi
