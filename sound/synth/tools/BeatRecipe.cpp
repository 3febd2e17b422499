// A pitched beat stroke: a short noise click on top of four decaying modes, the lowest an octave
// above the sruthi's Sa and the others in the inharmonic ratios of a struck bar.
#include <algorithm>
#include <cmath>

#include "sound/synth/NoiseSource.h"
#include "sound/synth/tools/SoundRecipes.h"

namespace swarodi::sounds {

std::vector<int16_t> beatStroke(double saHz, int32_t lengthSamples) {
  constexpr double kPi = 3.14159265358979323846;
  const double ratios[] = {1.0, 2.0, 2.76, 4.1};
  const double levels[] = {1.0, 0.45, 0.35, 0.2};
  const double decaySec[] = {0.11, 0.07, 0.045, 0.03};
  std::vector<double> sound(static_cast<size_t>(lengthSamples), 0.0);
  NoiseSource noise(static_cast<uint32_t>(saHz * 977.0));
  double previousNoise = 0.0;
  for (int32_t i = 0; i < lengthSamples; ++i) {
    const double t = i / static_cast<double>(kSampleRate);
    const double attack = 1.0 - std::exp(-t / 0.0008);
    double value = 0.0;
    for (int m = 0; m < 4; ++m) {
      const double hz = 2.0 * saHz * ratios[m];
      if (hz < 5000.0) value += levels[m] * std::exp(-t / decaySec[m]) * std::sin(2.0 * kPi * hz * t);
    }
    const double n = noise.next();
    value += 0.6 * std::exp(-t / 0.003) * (n - previousNoise);
    previousNoise = n;
    sound[i] = attack * value;
  }
  const int32_t fade = std::min<int32_t>(200, lengthSamples / 4);
  for (int32_t i = 0; i < fade; ++i) sound[lengthSamples - 1 - i] *= static_cast<double>(i) / fade;
  double peak = 0.0;
  for (const double v : sound) peak = std::max(peak, std::fabs(v));
  std::vector<int16_t> out(sound.size());
  for (size_t i = 0; i < sound.size(); ++i) out[i] = static_cast<int16_t>(std::lrint(sound[i] * 0.8 * 32767.0 / peak));
  return out;
}

}  // namespace swarodi::sounds
