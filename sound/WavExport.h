#pragma once
// Save Wav's renderer: every block of the prepared BlockTable through the synthesizer into one
// file, with the play's instrument, sruthi, echo and automatic-thaalam settings. A text with
// instrument changes gives one table per segment, each rendered with its own instrument after
// the one before, as Play plays them. The file's kind follows its name (see ExportTarget).
// The file is written beside the target and replaces it only when complete: a failed export
// leaves the old file as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/Prompts.h"
#include "notation/BlockTable.h"
#include "sound/Bufsave.h"
#include "sound/ExportTarget.h"
#include "sound/PlaySettings.h"
#include "sound/WavFileTarget.h"
#include "sound/synth/ToneSynth.h"

namespace swarodi {

struct WavExport {
  PlaySettings& settings;
  Prompts& prompts;
  ToneSynth& synth;
  int16_t* renderBufferA;  // kRenderCapacityBytes
  int16_t* sruthiBuffer;   // kSruthiBufferBytes
  uint8_t* beatBuffer;     // kBeatBufferBytes
  std::string wavFilePath;
  BufsaveFunction append = bufsave;
  bool fileCreated = false;  // set once the complete file has replaced the target
  std::optional<double> quality = std::nullopt;  // lossy formats, 0..1
};

// One export file, written table after table. The results are exportWav's.
class AudioExport {
 public:
  explicit AudioExport(WavExport& job);
  ~AudioExport();

  // Renders the table with its instrument after what is already written; the file is started by
  // the first table that passes the checks. False when the export stopped, its message shown.
  bool addTable(const BlockTable& table, int16_t lastBlockIndex, int32_t instrumentCode, int32_t sruthiLevel,
                std::string& sruthiFile);
  // Completes the file after the last table.
  int32_t finish();
  // Removes what was written, when the text could not be compiled to its end.
  void abandon();
  int32_t result() const { return result_; }

 private:
  bool prepareInstrument(int32_t instrumentCode, int32_t& level, std::string& sruthiFile);
  void startThaalam();
  bool renderBlocks(const BlockTable& table, int16_t lastBlockIndex, int32_t instrumentCode, int32_t level);

  WavExport& job_;
  std::unique_ptr<ExportTarget> target_;
  int tablesAdded_ = 0;
  bool stopped_ = false;
  int32_t result_ = 0;
  int16_t exportBeatToggle_ = 0;
};

// Returns the sum of the appended byte counts (also after a full disk, for what was written),
// loadtonetab16's code, the negative sample count of a block that failed to render, 0 when a
// check stopped it before any file was touched, or an export_error code. sruthiFile is replaced
// by the sruthi of the settings when empty, and by a silent substitute when it cannot be opened.
int32_t exportWav(WavExport& job, const BlockTable& table, int16_t lastBlockIndex, int32_t instrumentCode,
                  int32_t sruthiLevel, std::string& sruthiFile);

}  // namespace swarodi
