#include "sound/BlockTempo.h"

#include "thaalam/Tempo.h"

namespace swarodi {

float blockSamplesPerAksharam(const BlockTable& table, int block, const PlaySettings& settings, float fallback) {
  const int16_t units = block >= 0 && block <= kBlockIndexLast ? table.blockTempoUnits[block] : 0;
  return units > 0 ? Tempo(units / 16.0).samplesPerAksharam(settings.notesPerAksharam, settings.sampleRate) : fallback;
}

void BlockTempoScope::useBlock(const BlockTable& table, int block) {
  settings_.samplesPerAksharam = blockSamplesPerAksharam(table, block, settings_, saved_);
}

}  // namespace swarodi
