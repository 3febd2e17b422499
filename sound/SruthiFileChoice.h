#pragma once
// Which drone file the next play or export uses: the sruthi's own, or the temporary one made for
// a fine adjustment of this sruthi.
#include "common/Prompts.h"
#include "sound/PlaySettings.h"

namespace swarodi {

// Sets sruthiFile. When a fine adjustment has no temporary file, says so and sets sruthiVolume
// to 0; returns true in that case, so the caller can show the Sruthi Vol menu at 0.
bool chooseSruthiFile(PlaySettings& settings, Prompts& prompts);

}  // namespace swarodi
