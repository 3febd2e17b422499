#pragma once
// The program's shared state, owned by one object: play settings, the melam model, the
// frequency table, the compiler's carried values, the BlockTable, the play preparation state,
// the open document and the user settings.
#include "documents/DocumentState.h"
#include "notation/BlockTable.h"
#include "notation/CompilerState.h"
#include "notation/PlayPreparation.h"
#include "raga/FrequencyTable.h"
#include "raga/MelamModel.h"
#include "sound/PlaySettings.h"

namespace swarodi {

struct ProgramState {
  PlaySettings settings;
  MelamState melam;
  FrequencyTable frequencies;
  CompilerState compiler;
  BlockTable table;
  PlayPreparationState play;
  DocumentState document;
  UserSettings user;

  ProgramState() { buildNaturalScale(frequencies); }

  // The instrument and sruthi menu choices as a user would make them; each returns the text
  // the fine-adjustment label then shows.
  std::string chooseInstrument(int instrumentCode);
  std::string chooseSruthi(int sruthiIndex);
};

}  // namespace swarodi
