// Any bytes through Play's whole text path, the raw compile pass, the note count and the
// instrument split, the note heard at any moment and the editor's tokens. The first bytes pick
// the settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "notation/NotationTokens.h"
#include "notation/NoteCount.h"
#include "notation/SoundingNote.h"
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
  int16_t lastResult = compile_result::kStopped;
  preparation.compiled = [&](int, int16_t result) { lastResult = result; };
  preparation.beginPlay();
  // A refused or stopped compile leaves a table that is never played.
  if (lastResult == compile_result::kDone) {
    const auto playLength = static_cast<int64_t>(program.play.playText.size());
    for (int block = 0; block <= program.table.lastBlockIndex; ++block)
      for (const int64_t units : {0, 100, 5000, 20000}) {
        const NoteTextSpan note = soundingNote(program.table, block, units);
        if (note.start != 0 && (note.start < 1 || note.length < 1 || note.start + note.length - 1 > playLength))
          std::abort();
      }
  }

  program.table.blockTableFill = 0;
  program.table.lastBlockIndex = 0;
  TextCompiler raw({program.compiler, program.melam, program.frequencies, program.settings, program.table, host,
                    prompts, pump});
  raw.compileText(text);

  TokenizerState state;
  std::vector<NotationToken> tokens;
  tokenizeNotation(text, state, tokens);
  int end = 0;
  for (const NotationToken& t : tokens) {
    if (t.start < end || t.length < 1 || t.start + t.length > static_cast<int>(text.size())) std::abort();
    end = t.start + t.length;
  }

  countNotes(text, 32);
  InstrumentSegments segments;
  splitInstrumentSegments(text, 3, segments, prompts);
  readDirectivesForDisplay(text);
  return 0;
}
