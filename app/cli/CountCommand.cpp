// swarodi-cli count [--tempo TEXT] FILE: the Note Count button on the whole text.
#include <iostream>

#include "app/cli/CliOptions.h"
#include "app/cli/Commands.h"
#include "app/cli/Json.h"
#include "notation/NoteCount.h"
#include "thaalam/Tempo.h"

namespace swarodi::cli {

int runCount(int argc, char** argv) {
  const auto arguments = parseArguments(argc, argv, 2, {"--tempo"});
  if (!arguments) return 2;
  ProgramState program;
  PlayChoices choices;
  int exitCode = 0;
  const auto text = loadPlayInput(*arguments, program, choices, exitCode);
  if (!text) return exitCode;
  const int16_t documentTempo = Tempo::fromText(choices.tempo).documentTempo();

  JsonObject report;
  if (text->empty()) {
    report.text("label", "").raw("playDuration", "0");
  } else {
    const NoteCountResult counted = countNotes(*text, documentTempo);
    report.text("label", counted.label).raw("playDuration", jsonNumber(counted.playDuration));
  }
  std::cout << report.str() << "\n";
  return 0;
}

}  // namespace swarodi::cli
