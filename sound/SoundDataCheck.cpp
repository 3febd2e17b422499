#include "sound/SoundDataCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/ProgramFolders.h"
#include "sound/PlaySettings.h"

namespace swarodi {

std::vector<std::string> missingSoundDataFiles() {
  std::vector<std::string> needed;
  for (int code = 0; isValidInstrumentCode(code); ++code) {
    needed.emplace_back(instrumentEntry(code).toneTableFile);
    needed.emplace_back(instrumentEntry(code).defaultSruthiFile);
  }
  for (int index = kMinSruthiIndex; index <= kMaxSruthiIndex; ++index) needed.emplace_back(sruthiEntry(index).file);
  needed.emplace_back(PlaySettings{}.beatSoundFile);

  std::vector<std::string> missing;
  std::error_code error;
  for (const std::string& name : needed)
    if (!std::filesystem::is_regular_file(dataFile(name), error) &&
        std::find(missing.begin(), missing.end(), name) == missing.end())
      missing.push_back(name);
  return missing;
}

}  // namespace swarodi
