// Any bytes through Play's whole text path, the raw compile pass, the note count and the
// instrument split. The first bytes pick the settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "notation/NoteCount.h"
#include "program/ProgramState.h"
#include "sound/PlayPreparation.h"

using namespace swarodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static const char* kTempos[] = {"32", "1", "100", "0", "7.5", "-3", "1e9", "abc"};
  const std::string tempo = kTempos[data[0] % 8];
  const int instrument = (data[1] % 4 == 2) ? 4 : data[1] % 4;
  const int sruthi = data[2] % 13 - 2;
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

  ProgramState program;
  chooseInstrument(program.settings, instrument);
  chooseSruthi(program.settings, sruthi);
  if (data[1] & 0x80) buildTemperedScale(program.frequencies);
  HeadlessPlayHost host(tempo);
  host.editor = text;
  host.loop = false;
  RecordingPrompts prompts;
  NullPump pump;
  PlayPreparation preparation(program.play, program.compiler, program.melam, program.frequencies, program.settings,
                              program.table, host, prompts, pump);
  preparation.beginPlay();

  program.table.blockTableFill = 0;
  program.table.lastBlockIndex = 0;
  TextCompiler raw({program.compiler, program.melam, program.frequencies, program.settings, program.table, host,
                    prompts, pump});
  raw.compileText(text);

  countNotes(text, 32);
  InstrumentSegments segments;
  splitInstrumentSegments(text, 3, segments, prompts);
  readDirectivesForDisplay(text);
  return 0;
}
