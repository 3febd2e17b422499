#pragma once
// Pressing Play on a freshly started program with no window: the text in the editor, nothing
// selected, the panel at the chosen melam. Commands observe each compile through a callback.
#include <functional>
#include <string>

#include "app/cli/CliOptions.h"
#include "common/Prompts.h"
#include "program/HeadlessWindow.h"
#include "program/ProgramState.h"

namespace swarodi::cli {

class HeadlessPlay {
 public:
  HeadlessPlay(ProgramState& program, const PlayChoices& choices, const std::string& text);

  // compiled(segment, result) after every compile; play() where the driver would run.
  void run(const std::function<void(int, int16_t)>& compiled, const std::function<void()>& play = [] {});
  // The same preparation as Save Wav asks for it: compiled, never played.
  void compileForExport(const std::function<bool()>& exportTable);

  ProgramState& program;
  HeadlessWindow host;
  RecordingPrompts prompts;
  NullPump pump;

 private:
  PlayPreparation makePreparation();
};

// The compile report of the current table: result, messages, words, index arrays.
std::string compileReport(const ProgramState& program, int16_t result, const std::vector<ShownMessage>& messages);

}  // namespace swarodi::cli
