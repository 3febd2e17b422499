#pragma once
// The sound options that playing and rendering share: drone level, echo, thaalam (with the
// auto-thaalam dialog's choices) and the manual beat's instrument and pitch. Defaults are the
// program's first-start settings.
#include <string>
#include <vector>

#include "app/cli/CliOptions.h"
#include "program/ProgramState.h"

namespace swarodi::cli {

extern const std::vector<std::string> kSoundOptionNames;

// Applies the options after the compile options (the tempo decides the beat interval); false,
// with a message, on a bad value. A fine adjustment's file messages go to prompts.
bool applySoundOptions(const CliArguments& arguments, ProgramState& program, const PlayChoices& choices,
                       Prompts& prompts);

}  // namespace swarodi::cli
