#pragma once
// The compile pass: walks a play text one character at a time (yielding at each), applies melam
// and tempo directives where they stand, cuts phrases, compiles each into the reused phrase
// buffer and copies it into the BlockTable, closing blocks at bars, thaalam marks and the block
// length limit, and enforcing the phrase, block and data limits with their messages. Each note's
// place in the text goes into the table's side array.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/EventPump.h"
#include "common/Prompts.h"
#include "notation/BlockTable.h"
#include "notation/CompileHost.h"
#include "notation/CompilerState.h"
#include "notation/PhraseCompiler.h"

namespace swarodi {

struct CompileContext {
  CompilerState& state;
  MelamState& melam;
  const FrequencyTable& frequencies;
  const PitchReference& pitch;
  BlockTable& table;
  CompileHost& host;
  Prompts& prompts;
  EventPump& pump;
};

namespace compile_result {
constexpr int16_t kDone = 0;
constexpr int16_t kRefused = -1;
constexpr int16_t kStopped = -2;
}  // namespace compile_result

// The longest phrase, in 1/1600 s (about 8.7 s).
constexpr double kMaxPhraseDuration = 200000.0 / 23000.0 * 1600.0;

class TextCompiler {
 public:
  explicit TextCompiler(CompileContext context);

  // 0 done (also after a block or data limit), -1 a phrase was refused, -2 stopped.
  // The caller zeroes blockTableFill and lastBlockIndex first; 1-based positions throughout.
  int16_t compileText(std::string_view text);

 private:
  struct Walk;
  void readTempoBox();
  void applyDirective(int melamNumber, int tempoNumber, int tempoDecimals);
  int16_t refusePhrase(const Walk& walk, const std::string& message);
  // Each returns false when a limit ended the compile.
  bool compileAndCopy(Walk& walk, std::string_view phrase, bool& skipMarkStep, int16_t& result);
  bool writeWord(int32_t value, int16_t& result);
  bool refuseTableFull(int16_t& result);
  bool closeMarkedBlock(Walk& walk, char ch, int16_t& result);
  void recordNoteText(const Walk& walk, std::string_view phrase, int phraseBegin, int noteCount);

  CompileContext ctx_;
  PhraseCompiler phrases_;
  PhraseBuffer phraseBuffer_{};
  std::string joinedBuffer_;
  std::string_view joined_;  // the phrase being compiled, with a held mark's text before it
  std::string heldMarkText_;
  int heldMarkAt_ = 0;  // 1-based
};

}  // namespace swarodi
