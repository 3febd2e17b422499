#include "sound/SruthiFileChoice.h"

#include "sound/TempSruthiFile.h"

namespace swarodi {

bool chooseSruthiFile(PlaySettings& settings, Prompts& prompts) {
  if (settings.fineTuneRatio == 1.0f || settings.sruthiIndex != settings.fineTuneSruthi) {
    settings.sruthiFile = sruthiEntry(settings.sruthiIndex).file;
  } else if (settings.fineTuneRatio == settings.tempSruthiRatio) {
    settings.sruthiFile = kTempSruthiFileName;
  } else if (settings.sruthiVolume != 0) {
    prompts.message(
        "Temporary Sruthi file not created. Sruthi Volume being set to 0\r\n"
        " Sruthi Volume has to be manually reset for playing normal sruthis\r\n"
        "To create temporary sruthi file redo sruthi adjust with 'Create temporary sruthi file' checked");
    settings.sruthiVolume = 0;
    return true;
  }
  return false;
}

}  // namespace swarodi
