#pragma once
// Save Wav's renderer: every block of the prepared BlockTable through the synthesizer into one
// WAV file, with the play's instrument, sruthi, echo and automatic-thaalam settings. The 44-byte
// header goes first with zero length fields, each block is appended as it is rendered, and the
// header is completed after the last block. The file is written beside the target and replaces
// it only when complete: a failed export leaves the old file as it was.
#include <cstdint>
#include <string>

#include "common/Prompts.h"
#include "notation/BlockTable.h"
#include "sound/Bufsave.h"
#include "sound/PlaySettings.h"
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
};

namespace export_error {
constexpr int32_t kAccessDenied = -70;
constexpr int32_t kFileError = -75;
}  // namespace export_error

// Returns the sum of the appended byte counts (also after a full disk, for what was written),
// loadtonetab16's code, the negative sample count of a block that failed to render, 0 when a
// check stopped it before any file was touched, or an export_error code. sruthiFile is replaced
// by the sruthi of the settings when empty, and by a silent substitute when it cannot be opened.
int32_t exportWav(WavExport& job, const BlockTable& table, int16_t lastBlockIndex, int32_t instrumentCode,
                  int32_t sruthiLevel, std::string& sruthiFile);

}  // namespace swarodi
