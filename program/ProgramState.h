#pragma once
// The program's shared state, owned by one object: play settings, the melam model, the
// frequency table, the compiler's carried values, the BlockTable, the play preparation state,
// the open document and the user settings.
#include "documents/DocumentState.h"
#include "notation/BlockTable.h"
#include "notation/CompilerState.h"
#include "raga/FrequencyTable.h"
#include "raga/MelamModel.h"
#include "sound/PlayPreparation.h"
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
};

}  // namespace swarodi
