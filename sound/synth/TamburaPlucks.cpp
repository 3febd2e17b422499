#include "sound/synth/TamburaPlucks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "sound/synth/NoiseSource.h"

namespace swarodi {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTopHz = 4900.0;  // the same partials at every rate, so the same brightness
constexpr double kControlsPerSecond = 11025.0 / 32.0;
constexpr uint32_t kSeed = 0x5D1C6A27u;
constexpr unsigned kMakers = 8;  // threads making plucks: the rest of the machine stays free

// What sets each string apart: its ringing, the jawari band's sweep and width, its loudness.
struct StringCharacter {
  double decaySeconds;
  double sweepSeconds;
  double bandOctaves;
  double startHz, endHz;
  double loudness;
};
constexpr std::array<StringCharacter, TamburaPlucks::kStrings> kCharacters{{
    {4.0, 0.8, 0.45, 4200.0, 900.0, 0.9},
    {4.2, 0.9, 0.40, 4400.0, 1000.0, 1.0},
    {4.2, 1.0, 0.42, 4000.0, 950.0, 1.0},
    {5.0, 1.3, 0.50, 3800.0, 700.0, 1.1},
}};
constexpr double kBandBoost = 6.0;  // about +17 dB at the band's centre

typedef float Lanes __attribute__((vector_size(32)));
constexpr int kLanes = 8;

struct PluckShape {
  double decaySeconds, sweepSeconds, bandOctaves, startHz, endHz, place;
};

PluckShape drawShape(const StringCharacter& c, NoiseSource& random) {
  PluckShape shape{};
  shape.decaySeconds = c.decaySeconds * (1.0 + 0.12 * random.next());
  shape.sweepSeconds = c.sweepSeconds * (1.0 + 0.2 * random.next());
  shape.bandOctaves = c.bandOctaves * (1.0 + 0.15 * random.next());
  shape.startHz = c.startHz * (1.0 + 0.1 * random.next());
  shape.endHz = c.endHz * (1.0 + 0.15 * random.next());
  shape.place = 0.14 + 0.04 * random.next();
  return shape;
}

// The pluck as partial amplitudes at each control point, mixed by rotating phasors.
std::vector<float> renderPluck(double hz, const PluckShape& shape, double loudness, int32_t rate, double seconds) {
  const auto length = static_cast<size_t>(seconds * rate);
  std::vector<float> out(length, 0.0f);
  const int partials = std::max(1, static_cast<int>(std::min(kTopHz, 0.45 * rate) / hz));
  const int padded = (partials + kLanes - 1) / kLanes * kLanes;
  std::vector<Lanes> re(padded / kLanes), im(padded / kLanes), cosStep(padded / kLanes), sinStep(padded / kLanes),
      amp(padded / kLanes), ampStep(padded / kLanes);
  std::vector<double> base(padded, 0.0), octavesUp(padded, 0.0), decayRate(padded, 0.0);
  for (int h = 1; h <= partials; ++h) {
    const double w = 2.0 * kPi * h * hz / rate;
    const size_t k = static_cast<size_t>((h - 1) / kLanes), lane = static_cast<size_t>((h - 1) % kLanes);
    re[k][lane] = 1.0f;
    cosStep[k][lane] = static_cast<float>(std::cos(w));
    sinStep[k][lane] = static_cast<float>(std::sin(w));
    // The jawari takes the fundamental's energy into the buzz.
    const double low = h == 1 ? 0.45 : (h == 2 ? 0.75 : 1.0);
    base[h - 1] = loudness * low * (0.35 + std::fabs(std::sin(kPi * h * shape.place))) / std::pow(h, 0.85);
    octavesUp[h - 1] = std::log2(h * hz);
    decayRate[h - 1] = (1.0 + h * hz / 2500.0) / shape.decaySeconds;
  }
  const double logStart = std::log2(shape.startHz), logEnd = std::log2(shape.endHz);
  const double spread = 2.0 * shape.bandOctaves * shape.bandOctaves;
  const auto step = std::max<int32_t>(1, static_cast<int32_t>(std::lrint(rate / kControlsPerSecond)));
  const size_t fadeFrom = length - std::min(length, static_cast<size_t>(0.2 * rate));
  for (size_t at = 0; at < length; at += static_cast<size_t>(step)) {
    const size_t end = std::min(length, at + static_cast<size_t>(step));
    const double t = static_cast<double>(end) / rate;
    const double swept = std::min(1.0, t / shape.sweepSeconds);
    const double centre = logEnd + (logStart - logEnd) * 0.5 * (1.0 + std::cos(kPi * swept));
    const double attack = 1.0 - std::exp(-t / 0.004);
    const double tail = end <= fadeFrom ? 1.0 : static_cast<double>(length - end) / static_cast<double>(length - fadeFrom);
    const float perSample = 1.0f / static_cast<float>(end - at);
    for (int h = 0; h < partials; ++h) {
      const double d = octavesUp[h] - centre;
      const double target =
          base[h] * attack * tail * std::exp(-t * decayRate[h]) * (1.0 + kBandBoost * std::exp(-d * d / spread));
      const size_t k = static_cast<size_t>(h / kLanes), lane = static_cast<size_t>(h % kLanes);
      ampStep[k][lane] = (static_cast<float>(target) - amp[k][lane]) * perSample;
    }
    for (size_t i = at; i < end; ++i) {
      Lanes sum{};
      for (size_t k = 0; k < re.size(); ++k) {
        const Lanes r = re[k] * cosStep[k] - im[k] * sinStep[k];
        im[k] = re[k] * sinStep[k] + im[k] * cosStep[k];
        re[k] = r;
        amp[k] += ampStep[k];
        sum += amp[k] * im[k];
      }
      float total = 0.0f;
      for (int lane = 0; lane < kLanes; ++lane) total += sum[lane];
      out[i] = total;
    }
    // Back onto the unit circle, so float phasors stay true over the whole pluck.
    for (size_t k = 0; k < re.size(); ++k) {
      const Lanes norm = re[k] * re[k] + im[k] * im[k];
      const Lanes fix = 1.5f - 0.5f * norm;
      re[k] *= fix;
      im[k] *= fix;
    }
  }
  return out;
}
}  // namespace

void TamburaPlucks::make(const TamburaTuning& tuning, int32_t sampleRate, double pluckSeconds) {
  if (made() && tuning == tuning_ && sampleRate == rate_ && pluckSeconds == seconds_) return;
  tuning_ = tuning;
  rate_ = 0;
  seconds_ = pluckSeconds;
  plucks_.clear();
  if (tuning.middleSaHz <= 0.0 || sampleRate <= 0) return;
  const double sa = tuning.middleSaHz;
  hz_ = {sa * firstStringRatio(tuning.firstString), sa, sa * std::exp2(kSaDetuneCents / 1200.0), sa * 0.5};
  NoiseSource random(kSeed);
  std::array<PluckShape, kStrings * kVariants> shapes{};
  for (size_t p = 0; p < shapes.size(); ++p) shapes[p] = drawShape(kCharacters[p / kVariants], random);
  // Each pluck on its own from its drawn shape, so making them side by side gives the same plucks.
  plucks_.assign(shapes.size(), {});
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t p; (p = next++) < shapes.size();)
      plucks_[p] = renderPluck(hz_[p / kVariants], shapes[p], kCharacters[p / kVariants].loudness, sampleRate,
                               pluckSeconds);
  };
  const unsigned helpers = std::min(kMakers, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  rate_ = sampleRate;
}

}  // namespace swarodi
