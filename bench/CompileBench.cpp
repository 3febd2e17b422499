// One compile of a 28,000-character text with every kind of notation, as Play runs it.
#include <benchmark/benchmark.h>

#include "bench/LongNotationText.h"
#include "notation/TextCompiler.h"
#include "program/ProgramState.h"
#include "sound/PlayHost.h"

namespace swarodi {
namespace {

void BM_CompileText(benchmark::State& run) {
  ProgramState program;
  chooseInstrument(program.settings, 3);
  chooseSruthi(program.settings, 4);
  HeadlessPlayHost host;
  RecordingPrompts prompts;
  NullPump pump;
  std::string text = longNotationText();
  insertMarkDashes(text, '$');
  insertMarkDashes(text, '+');
  text += '-';
  program.compiler.blockDurationLimit = blockDurationLimitFor(text);
  TextCompiler compiler(
      {program.compiler, program.melam, program.frequencies, program.settings, program.table, host, prompts, pump});
  for (auto _ : run) {
    program.table.blockTableFill = 0;
    program.table.lastBlockIndex = 0;
    host.tempoBox = "32";
    benchmark::DoNotOptimize(compiler.compileText(text));
  }
  run.counters["blocks"] = program.table.lastBlockIndex;
}
BENCHMARK(BM_CompileText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swarodi
