#include "sound/synth/PhraseScript.h"

#include <cmath>

namespace swarodi {

void buildPhraseScript(std::span<const BlockNote> notes, int64_t startUnits, int32_t sampleRate, PhraseScript& script) {
  script.segments.clear();
  script.onsets.clear();
  const int64_t origin = sampleAtUnits(startUnits, sampleRate);
  auto sampleAt = [&](int64_t units) { return static_cast<int32_t>(sampleAtUnits(units, sampleRate) - origin); };
  int64_t units = startUnits;
  script.onsets.push_back(0);
  for (size_t k = 0; k < notes.size(); ++k) {
    const double hz = notes[k].pitchTenthsHz / 10.0;
    units += notes[k].steadyUnits;
    const int32_t steadyEnd = sampleAt(units);
    const int32_t previousEnd = script.segments.empty() ? 0 : script.segments.back().endSample;
    if (steadyEnd > previousEnd) script.segments.push_back({steadyEnd, hz, hz});
    if (k + 1 == notes.size()) break;
    if (steadyEnd > script.onsets.back()) script.onsets.push_back(steadyEnd);
    units += notes[k].glideUnits;
    const int32_t glideEnd = sampleAt(units);
    if (glideEnd > steadyEnd) script.segments.push_back({glideEnd, hz, notes[k + 1].pitchTenthsHz / 10.0});
  }
  script.lengthSamples = sampleAt(units);
  script.finalHz = notes.empty() ? 0.0 : notes.back().pitchTenthsHz / 10.0;
}

double glideFrequency(double startHz, double endHz, double x) {
  if (x <= 0.0) return startHz;
  if (x >= 1.0) return endHz;
  const double shape = x * x * (3.0 - 2.0 * x);
  return startHz * std::pow(endHz / startHz, shape);
}

}  // namespace swarodi
