#include "sound/synth/TamburaDrone.h"

#include <algorithm>
#include <cmath>

namespace swarodi {

namespace {
constexpr uint32_t kSeed = 0x7A3B91C5u;
constexpr float kGainPerLevel = 0.018f * 2600.0f;  // as loud as the recorded drones
constexpr double kPluckSeconds = TamburaDrone::kCycleSeconds + 0.5;
constexpr double kTimingSpreadSeconds = 0.025;  // of each pluck around its place in the cycle
constexpr double kTimingLimitSeconds = 0.07;
constexpr float kForceSpreadDb = 1.5f;
constexpr double kDampSeconds = 0.06;
constexpr double kSwellSeconds = 0.8;
constexpr float kSwellSpread = 0.09f;  // about 0.8 dB either way
// The shares of the cycle from each pluck to the next: the lower Sa rings longest.
constexpr std::array<double, TamburaPlucks::kStrings> kSpacing{0.235, 0.235, 0.235, 0.295};

// Near normal, mean 0 and spread 1, from three uniform draws.
float bell(NoiseSource& random) { return random.next() + random.next() + random.next(); }
}  // namespace

void TamburaDrone::tune(const TamburaTuning& tuning, int32_t sampleRate) {
  plucks_.make(tuning, sampleRate, kPluckSeconds);
  rate_ = sampleRate;
  restart();
}

void TamburaDrone::restart() {
  random_ = NoiseSource(kSeed);
  ringing_ = {};
  damped_ = {};
  now_ = 0;
  nextPluck_ = 0;
  next_ = 0;
  gridSeconds_ = 0.0;
  swellStart_ = 0;
  swellEnd_ = 0;
  swellFrom_ = 1.0f;
  swellStep_ = 0.0f;
  dampingStep_ = 1.0f / static_cast<float>(std::max(1.0, kDampSeconds * rate_));
  nextSwell();
}

void TamburaDrone::nextSwell() {
  swellFrom_ += swellStep_ * static_cast<float>(swellEnd_ - swellStart_);
  swellStart_ = now_;
  const int64_t length = std::max<int64_t>(1, std::llround(kSwellSeconds * (1.0 + 0.3 * random_.next()) * rate_));
  swellEnd_ = now_ + length;
  const float target = 1.0f + kSwellSpread * random_.next();
  swellStep_ = (target - swellFrom_) / static_cast<float>(length);
}

void TamburaDrone::pluckNext() {
  const auto s = static_cast<size_t>(next_);
  damped_[s] = ringing_[s];
  damped_[s].dampedFrom = damped_[s].position;
  Voice& voice = ringing_[s];
  voice.variant = static_cast<int>(random_.nextWord() % TamburaPlucks::kVariants);
  voice.position = 0;
  voice.force = std::pow(10.0f, kForceSpreadDb * bell(random_) / 20.0f);
  voice.dampedFrom = -1;
  gridSeconds_ += kSpacing[s] * kCycleSeconds;
  next_ = (next_ + 1) % TamburaPlucks::kStrings;
  const double jitter = std::clamp(kTimingSpreadSeconds * bell(random_), -kTimingLimitSeconds, kTimingLimitSeconds);
  nextPluck_ = std::max(now_ + 1, static_cast<int64_t>(std::llround((gridSeconds_ + jitter) * rate_)));
}

void TamburaDrone::addVoice(float* mix, int32_t count, int string, Voice& voice, float gain) const {
  if (voice.variant < 0) return;
  const auto& pluck = plucks_.pluck(string, voice.variant);
  int64_t n = std::clamp<int64_t>(static_cast<int64_t>(pluck.size()) - voice.position, 0, count);
  const int64_t dampLength = std::llround(1.0f / dampingStep_);
  if (voice.dampedFrom >= 0) n = std::min(n, std::max<int64_t>(0, voice.dampedFrom + dampLength - voice.position));
  if (gain > 0.0f) {
    // Each factor from the sample's own offset, so blocks of any size give the same samples.
    const float* from = pluck.data() + voice.position;
    const float g = gain * voice.force;
    // Offsets in 32 bits (a swell or a damping is far shorter), so the loops vectorise.
    const auto swellOffset = static_cast<int32_t>(now_ - swellStart_);
    const auto length = static_cast<int32_t>(n);
    const float swellFrom = swellFrom_, swellStep = swellStep_, dampingStep = dampingStep_;
    if (voice.dampedFrom < 0) {
      for (int32_t j = 0; j < length; ++j)
        mix[j] += g * (swellFrom + swellStep * static_cast<float>(swellOffset + j)) * from[j];
    } else {
      const auto dampOffset = static_cast<int32_t>(voice.position - voice.dampedFrom);
      for (int32_t j = 0; j < length; ++j)
        mix[j] += g * (1.0f - dampingStep * static_cast<float>(dampOffset + j)) *
                  (swellFrom + swellStep * static_cast<float>(swellOffset + j)) * from[j];
    }
  }
  voice.position += n;
  if (n < count) voice.variant = -1;
}

bool TamburaDrone::addAllRinging(float* __restrict mix, int32_t count, float gain) {
  // The usual run: every string ringing on through it and none being damped. One pass then adds
  // them all, each sample's strings in the order the string by string passes would add them.
  std::array<const float*, TamburaPlucks::kStrings> from{};
  std::array<float, TamburaPlucks::kStrings> g{};
  for (size_t s = 0; s < from.size(); ++s) {
    const Voice& voice = ringing_[s];
    if (voice.variant < 0 || voice.dampedFrom >= 0 || damped_[s].variant >= 0) return false;
    const auto& pluck = plucks_.pluck(static_cast<int>(s), voice.variant);
    if (static_cast<int64_t>(pluck.size()) - voice.position < count) return false;
    from[s] = pluck.data() + voice.position;
    g[s] = gain * voice.force;
  }
  static_assert(TamburaPlucks::kStrings == 4);
  const float* __restrict p0 = from[0];
  const float* __restrict p1 = from[1];
  const float* __restrict p2 = from[2];
  const float* __restrict p3 = from[3];
  const auto swellOffset = static_cast<int32_t>(now_ - swellStart_);
  const float swellFrom = swellFrom_, swellStep = swellStep_;
  for (int32_t j = 0; j < count; ++j) {
    const float swell = swellFrom + swellStep * static_cast<float>(swellOffset + j);
    float sum = mix[j];
    sum += g[0] * swell * p0[j];
    sum += g[1] * swell * p1[j];
    sum += g[2] * swell * p2[j];
    sum += g[3] * swell * p3[j];
    mix[j] = sum;
  }
  for (Voice& voice : ringing_) voice.position += count;
  return true;
}

void TamburaDrone::mixInto(float* mix, int32_t count, int32_t level) {
  if (!tuned()) return;
  const float gain = kGainPerLevel * static_cast<float>(std::clamp(level, 0, 20));
  for (int32_t i = 0; i < count;) {
    if (now_ == nextPluck_) pluckNext();
    if (now_ == swellEnd_) nextSwell();
    const auto run = static_cast<int32_t>(std::min<int64_t>({count - i, nextPluck_ - now_, swellEnd_ - now_}));
    if (!(gain > 0.0f && addAllRinging(mix + i, run, gain))) {
      for (int s = 0; s < TamburaPlucks::kStrings; ++s) {
        addVoice(mix + i, run, s, ringing_[static_cast<size_t>(s)], gain);
        addVoice(mix + i, run, s, damped_[static_cast<size_t>(s)], gain);
      }
    }
    i += run;
    now_ += run;
  }
}

}  // namespace swarodi
