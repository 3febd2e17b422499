#include "app/cli/HeadlessPlay.h"

#include "app/cli/Json.h"
#include "sound/TempoBox.h"

namespace swarodi::cli {

HeadlessPlay::HeadlessPlay(ProgramState& program, const PlayChoices& choices, const std::string& text)
    : program(program), host(choices.tempo) {
  host.editor = text;
  host.panel = program.melam.SwaraVariants;
  host.tempoChanged = [&program](const std::string& text) {
    program.play.compiledTextValid = false;
    return applyTempoBoxChange(text, program.compiler, program.settings);
  };
}

PlayPreparation HeadlessPlay::makePreparation() {
  return PlayPreparation(program.play, program.compiler, program.melam, program.frequencies, program.settings,
                         program.table, host, prompts, pump);
}

void HeadlessPlay::run(const std::function<void(int, int16_t)>& compiled, const std::function<void()>& play) {
  PlayPreparation preparation = makePreparation();
  preparation.compiled = compiled;
  preparation.startPlayback = play;
  preparation.beginPlay();
}

void HeadlessPlay::compileForExport(const std::function<bool()>& exportTable) {
  makePreparation().compileForExport(exportTable);
}

std::string compileReport(const ProgramState& program, int16_t result, const std::vector<ShownMessage>& messages) {
  const BlockTable& table = program.table;
  const bool played = result == 0;
  const size_t wordCount = played ? static_cast<size_t>(table.blockTableFill) + 3 : 0;
  const size_t indexCount = static_cast<size_t>(table.lastBlockIndex) + 2;
  return JsonObject()
      .integer("result", result)
      .raw("messages", jsonMessages(messages))
      .raw("words", jsonIntegers(table.words.data(), wordCount))
      .raw("blockStart", jsonIntegers(table.blockStart.data(), indexCount))
      .raw("blockTextStart", jsonIntegers(table.blockTextStart.data(), indexCount))
      .integer("lastBlockIndex", table.lastBlockIndex)
      .str();
}

}  // namespace swarodi::cli
