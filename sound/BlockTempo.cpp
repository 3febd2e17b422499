#include "sound/BlockTempo.h"

#include "thaalam/Tempo.h"

namespace swarodi {

void BlockTempoScope::useBlock(const BlockTable& table, int block) {
  const int16_t units = block >= 0 && block <= kBlockIndexLast ? table.blockTempoUnits[block] : 0;
  settings_.samplesPerAksharam =
      units > 0 ? Tempo(units / 16.0).samplesPerAksharam(settings_.notesPerAksharam, settings_.sampleRate) : saved_;
}

}  // namespace swarodi
