#include "notation/ToneBand.h"

#include <array>
#include <vector>

#include "common/NumericText.h"
#include "common/StringLists.h"
#include "notation/PitchReference.h"

namespace swarodi {

namespace {
using Thresholds = std::array<int16_t, 7>;

Thresholds thresholdsFrom(const char* text) {
  std::vector<int16_t> values;
  splitIntegerList(text, ',', values);
  Thresholds edges{};
  for (size_t i = 0; i < 6 && i < values.size(); ++i) edges[i] = values[i];
  return edges;
}

const Thresholds& thresholdsFor(int instrumentCode) {
  static const Thresholds flute = thresholdsFrom("0,5400,6820,13000,16000,20000");
  static const Thresholds veena1 = thresholdsFrom("0, 1000, 1210, 1900, 2400, 20000");
  static const Thresholds veena2 = thresholdsFrom("0,2030,2410,2700,3410,20000");
  if (isFlute(instrumentCode)) return flute;
  if (instrumentCode == 0) return veena1;
  return veena2;
}

int bandOf(int32_t pitch, const Thresholds& edges) {
  if (pitch >= edges[5]) return 4;
  for (int i = 0; i <= 4; ++i)
    if (edges[i] <= pitch && pitch < edges[i + 1]) return i;
  return 0;
}
}  // namespace

int16_t toneBand(int32_t firstPitch, int32_t lastPitch, int instrumentCode) {
  if (instrumentCode == 2) return 0;
  const Thresholds& edges = thresholdsFor(instrumentCode);
  const int a = bandOf(firstPitch, edges);
  const int b = bandOf(lastPitch, edges);
  int band = a;
  if (b - a >= 2) band = static_cast<int>(roundHalfEven(a + (b - a + 0.5) / 2.0));
  if (band == 3 && b == 4) band = 4;
  return static_cast<int16_t>(band);
}

}  // namespace swarodi
