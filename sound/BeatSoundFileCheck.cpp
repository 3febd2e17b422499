#include "sound/BeatSoundFileCheck.h"

#include <filesystem>

#include "common/ProgramFolders.h"

namespace swarodi {

bool checkBeatSoundFile(const PlaySettings& settings, Prompts& prompts) {
  std::error_code error;
  if (std::filesystem::is_regular_file(dataFile(settings.beatSoundFile), error)) return true;
  prompts.message("Talsound wav file not found. Auto thalam will not work");
  return false;
}

}  // namespace swarodi
