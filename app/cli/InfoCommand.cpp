// swarodi-cli info [options] FILE: what opening a notation file with the Open command does.
#include <iostream>

#include "app/cli/CliOptions.h"
#include "app/cli/Commands.h"
#include "app/cli/Json.h"
#include "common/NumericText.h"
#include "notation/NoteCount.h"

namespace swarodi::cli {

int runInfo(int argc, char** argv) {
  const auto arguments = parseArguments(argc, argv, 2, kCompileOptionNames);
  if (!arguments) return 2;
  ProgramState program;
  PlayChoices choices;
  NotationInput notation;
  notation.always = true;
  int exitCode = 0;
  const auto text = loadPlayInput(*arguments, program, choices, exitCode, &notation);
  if (!text) return exitCode;

  // The note count takes the tempo box as it stands after the read.
  const auto countTempo = clampToInt16(roundHalfEven(numericValue(choices.tempo)));
  const NoteCountResult counted = text->empty() ? NoteCountResult{} : countNotes(*text, countTempo);
  const PlaySettings& settings = program.settings;
  const auto cycle = static_cast<size_t>(std::clamp<int>(settings.beatCycleLength, 0, kBeatPatternCapacity));
  std::cout << JsonObject()
                   .text("format", notation.read.format == NotationFormat::Older ? "older" : "current")
                   .boolean("headerApplied", notation.read.headerApplied)
                   .text("MelamCode", program.melam.MelamCode)
                   .integer("melamNumber", program.melam.melamNumber)
                   .integer("documentTempo", program.document.documentTempo)
                   .integer("notesPerAksharam", settings.notesPerAksharam)
                   .integer("laghuCount", settings.laghuCount)
                   .integer("thaalamIndex", settings.thaalamIndex)
                   .raw("beatPattern", jsonIntegers(settings.beatPattern.data(), cycle))
                   .raw("messages", jsonMessages(notation.messages))
                   .text("text", *text)
                   .text("count", counted.label)
                   .raw("playDuration", jsonNumber(counted.playDuration))
                   .str()
            << "\n";
  return 0;
}

}  // namespace swarodi::cli
