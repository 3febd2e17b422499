#include "sound/TempoBox.h"

#include "common/NumericText.h"

namespace swarodi {

std::string applyTempoBoxChange(const std::string& text, CompilerState& compiler, PlaySettings& settings) {
  const double value = numericValue(text);
  if (value > 100) return applyTempoBoxChange("100", compiler, settings);
  if (value < 1) return applyTempoBoxChange("1", compiler, settings);
  compiler.tempoUnits = clampToInt16(roundHalfEven(16 * value));
  settings.samplesPerAksharam =
      static_cast<float>(value * settings.sampleRate / 100.0 * settings.notesPerAksharam);
  return text;
}

}  // namespace swarodi
