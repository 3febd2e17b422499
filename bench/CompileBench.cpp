// One compile of a 28,000-character text with every kind of notation, as Play runs it.
#include <benchmark/benchmark.h>

#include "app/ProgramState.h"
#include "notation/PlayHost.h"
#include "notation/TextCompiler.h"

namespace swarodi {
namespace {

std::string longNotationText() {
  const std::string piece =
      "sa ri ga ma | pa da ni Sa [a comment [nested]] ; , . (sa ri ga ma) rii gaa - /Pa \\ma % ri <> * 3 "
      "+ sA rI gA mA pA dA nI - {m15 t30} Sa Ri Ga Ma Pa Da Ni $ ree nee Ree Nee rEE nEE | {t32}\n";
  std::string text;
  while (text.size() + piece.size() <= 28000) text += piece;
  text.resize(28000, ' ');
  return text;
}

void BM_CompileText(benchmark::State& run) {
  ProgramState program;
  program.chooseInstrument(3);
  program.chooseSruthi(4);
  HeadlessPlayHost host;
  RecordingPrompts prompts;
  NullPump pump;
  std::string text = longNotationText();
  insertMarkDashes(text, '$');
  insertMarkDashes(text, '+');
  text += '-';
  program.compiler.blockDurationLimit = blockDurationLimitFor(text);
  TextCompiler compiler({program.compiler, program.melam, program.frequencies, program.settings, program.table, host,
                         prompts, pump});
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
