#pragma once
// File > Save Wav: estimates the file's size from the note count and asks before the long
// render, asks for the file, has play preparation compile without playing, and writes every
// block (every segment's, for a text with instrument changes) into the file. Dialogs go through Prompts and window
// changes through SaveWavHost; render on the command line runs the same steps without asking.
#include <cstdint>
#include <optional>
#include <string>

#include "common/Prompts.h"
#include "program/ProgramState.h"
#include "program/SaveWavHost.h"
#include "sound/ExportCompile.h"

namespace swarodi {

extern const std::string kWaveFileFilter;
// The save dialog's types; the chosen name's extension decides what is written.
extern const std::string kExportFileFilter;

struct WavSizeEstimate {
  float durationSeconds = 0.0f;
  int64_t bytes = 0;      // header included
  int64_t kilobytes = 0;  // halves up
};

WavSizeEstimate estimateWavSize(float durationSeconds);
// The question before the dialog, with the duration to seven significant digits.
std::string saveWavQuestion(const WavSizeEstimate& estimate);
// The document's path with its three-letter extension made "wav"; empty for other paths.
std::string proposedWavName(const std::string& currentFilePath);

struct SaveWavOutcome {
  bool exported = false;     // the compile succeeded and the export ran
  bool fileCreated = false;  // the complete file replaced the target
  int32_t exportResult = 0;  // as exportWav returns it
};

class SaveWavCommand {
 public:
  // dialogHomeFolder: where the dialogs start after the command (the user's documents).
  SaveWavCommand(ProgramState& program, SaveWavHost& host, ExportCompile& compile, Prompts& prompts,
                 std::string dialogHomeFolder = {});

  // The menu item: every step, with the question and the file dialog.
  void run();

  // The refusal before any dialog: no notation. The estimate otherwise.
  std::optional<WavSizeEstimate> checkText();
  // Compiles the selection or the whole text without playing and writes it to wavFilePath;
  // the controls are idle again afterwards, whatever happened.
  SaveWavOutcome compileAndExport(const std::string& wavFilePath);

  std::optional<double> quality;  // lossy formats, 0..1; the encoder's default when empty

 private:
  std::optional<std::string> askFileName();

  ProgramState& program_;
  SaveWavHost& host_;
  ExportCompile& compile_;
  Prompts& prompts_;
  std::string dialogHomeFolder_;
};

}  // namespace swarodi
