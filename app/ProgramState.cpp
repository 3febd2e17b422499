#include "app/ProgramState.h"

namespace swarodi {

std::string ProgramState::chooseInstrument(int instrumentCode) {
  settings.instrumentCode = instrumentCode;
  settings.menuInstrumentCode = static_cast<int16_t>(instrumentCode);
  return setPitchReference(settings, settings.sruthiIndex, instrumentCode);
}

std::string ProgramState::chooseSruthi(int sruthiIndex) {
  settings.sruthiIndex = static_cast<int16_t>(sruthiIndex);
  settings.sruthiFile = sruthiEntry(sruthiIndex).file;
  applySruthiBeatOffsets(settings);
  applyBeatNoteRule(settings);
  return setPitchReference(settings, sruthiIndex, settings.instrumentCode);
}

}  // namespace swarodi
