#include "sound/TempoBox.h"

namespace swarodi {

std::string applyTempoBoxChange(const std::string& text, CompilerState& compiler, PlaySettings& settings) {
  const Tempo tempo = Tempo::fromText(text);
  if (const auto corrected = tempo.typedCorrection()) return applyTempoBoxChange(*corrected, compiler, settings);
  compiler.tempoUnits = tempo.tempoUnits();
  settings.samplesPerAksharam = tempo.samplesPerAksharam(settings.notesPerAksharam, settings.sampleRate);
  return text;
}

}  // namespace swarodi
