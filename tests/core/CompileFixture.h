#pragma once
// A freshly started program with no window, for compiling texts in tests.
#include <string>

#include "program/ProgramState.h"
#include "sound/PlayPreparation.h"

namespace swarodi::test {

// Presses Stop (sets stopRequested) on the Nth yield.
class StopOnYield : public EventPump {
 public:
  explicit StopOnYield(CompilerState& state) : state_(state) {}
  void yield() override {
    ++yields;
    if (yields == stopAt) state_.stopRequested = true;
  }
  int yields = 0;
  int stopAt = -1;

 private:
  CompilerState& state_;
};

struct CompileFixture {
  // Instrument code 2 at sruthi 0 leaves table pitches unscaled, so expectations read as the table.
  explicit CompileFixture(int instrument = 2, int sruthi = 0) : pump(program.compiler) {
    chooseInstrument(program.settings, instrument);
    chooseSruthi(program.settings, sruthi);
  }

  // The compile pass alone on a text that already ends as Play hands it over.
  int16_t compileRaw(const std::string& text) {
    program.table.blockTableFill = 0;
    program.table.lastBlockIndex = 0;
    program.compiler.blockDurationLimit = blockDurationLimitFor(text);
    TextCompiler compiler({program.compiler, program.melam, program.frequencies, program.settings, program.table,
                           host, prompts, pump});
    const int16_t result = compiler.compileText(text);
    if (result == 0) endBlockTable(program.table);
    return result;
  }

  // Play with nothing selected on an editor holding `text`; returns the compile's result (or 99
  // when nothing was compiled).
  int16_t play(const std::string& text) {
    host.editor = text;
    int16_t result = 99;
    PlayPreparation preparation(program.play, program.compiler, program.melam, program.frequencies,
                                program.settings, program.table, host, prompts, pump);
    preparation.compiled = [&](int, int16_t r) { result = r; };
    preparation.beginPlay();
    return result;
  }

  std::vector<int32_t> words() const {
    return {program.table.words.begin(), program.table.words.begin() + program.table.blockTableFill + 3};
  }
  std::vector<int16_t> blockStarts() const {
    return {program.table.blockStart.begin(), program.table.blockStart.begin() + program.table.lastBlockIndex + 2};
  }
  std::vector<int32_t> blockTextStarts() const {
    return {program.table.blockTextStart.begin(),
            program.table.blockTextStart.begin() + program.table.lastBlockIndex + 2};
  }
  int32_t pitch(int variant, int position) const { return program.frequencies.cell[variant][position]; }

  ProgramState program;
  HeadlessPlayHost host;
  RecordingPrompts prompts;
  StopOnYield pump;
};

}  // namespace swarodi::test
