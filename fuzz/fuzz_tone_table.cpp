// Tone tables are read from the data folder; a damaged one must give an error code, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/synth/MipWavetable.h"
#include "sound/synth/ToneTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  swarodi::ToneTableData table;
  if (swarodi::parseToneTable(std::span<const uint8_t>(data, size), table) == 0) {
    swarodi::MipWavetable wavetable;
    wavetable.build(table.band(table.voiceCount - 1, swarodi::kToneBandCount - 1).spectrumA, 11025);
  }
  return 0;
}
