#pragma once
// The window's own options (what it shows while it plays, the count-in), remembered in the
// options file.
#include <optional>
#include <string>

#include "common/Prompts.h"
#include "documents/OptionsFile.h"

namespace swarodi {

struct DisplayOptions {
  bool colourNotation = true;
  bool showThaalam = true;
  bool countIn = false;
};

DisplayOptions readDisplayOptions(const OptionsFile& file);
void storeDisplayOptions(const DisplayOptions& options, OptionsFile& file);

// Reads the file again, so that other options written meanwhile are kept, then writes it; a
// failure is told and the option still applies for this run.
void saveDisplayOptions(const DisplayOptions& options, const std::filesystem::path& path, Prompts& prompts);

}  // namespace swarodi
