#include "sound/synth/WindVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swarodi {

void WindVoice::beginPhrase(bool legato) {
  const BandTimbre& t = *timbre_;
  if (legato) {
    breathTarget_ = 1.0f;
    breathCoefficient_ = approachCoefficient(t[wind::kBreathAttackMs] / 4.0f);
  } else {
    // The first onset opens the breath.
    breathDrive_ = breath_ = breathTarget_ = 0.0f;
    driftNoise_ = NoiseSource(noise_.nextWord() ^ 0x5bd1e995u);
    drift_ = driftSmooth_ = 0.0f;
    tongue_ = tongueTarget_ = 1.0f;
    tongueCoefficient_ = 1.0f;
    chiff_ = 0.0f;
    filterLow_ = filterBand_ = 0.0f;
  }
  chiffDecay_ = std::exp(-1.0f / std::max(1.0f, t[wind::kChiffMs] * 0.001f * sampleRate_));
  const float mix = std::clamp(t[wind::kBrightMix] * toneDigitBrightness(toneDigit_), 0.0f, 1.0f);
  weightA_ = 1.0f - mix;
  weightB_ = mix;
  noiseLevel_ = t[wind::kBreathNoise];
  chiffLevel_ = t[wind::kChiff];
  filterDamping_ = std::clamp(t[wind::kNoiseDamping], 0.05f, 2.0f);
  filterTunedHz_ = -1.0;
  released_ = false;
  cut_ = false;
}

bool WindVoice::articulates(OnsetKind kind) const {
  return kind != OnsetKind::NewNote;
}

void WindVoice::onset(OnsetKind) {
  chiff_ = 1.0f;
  if (breathTarget_ == 0.0f && !released_) {
    breathTarget_ = 1.0f;
    breathCoefficient_ = approachCoefficient(timbre_->parameters[wind::kBreathAttackMs] / 4.0f);
    return;
  }
  tongueTarget_ = 1.0f;
  tongueCoefficient_ = approachCoefficient(timbre_->parameters[wind::kTongueRiseMs] / 3.0f);
}

void WindVoice::dip() {
  tongueTarget_ = timbre_->parameters[wind::kTongueDepth];
  tongueCoefficient_ = approachCoefficient(dipMs() / 3.0f);
}

void WindVoice::release() {
  released_ = true;
  breathTarget_ = 0.0f;
  breathCoefficient_ = approachCoefficient(cut_ ? dipMs() / 5.0f : timbre_->parameters[wind::kReleaseMs] / 4.0f);
}

float WindVoice::continuationLevel() const {
  return phraseOver() ? breath_ : 0.0f;
}

bool WindVoice::cutShort() {
  // Only a breath that is still clearly heard; a quiet tail leaves the next onset clear anyway.
  constexpr float kAudibleBreath = 0.05f;
  if (!phraseOver() || breath_ < kAudibleBreath) return false;
  cut_ = true;
  release();
  return true;
}

float WindVoice::dipMs() const {
  return timbre_->parameters[wind::kPreDipMs];
}

bool WindVoice::diedAway() const {
  return released_ && breath_ < 1e-4f && breathDrive_ < 1e-4f;
}

void WindVoice::renderChunk(float* out, int32_t count, const Chunk& chunk) {
  if (chunk.frequencyHz != filterTunedHz_) {
    // The state-variable filter stays stable below about a sixth of the sample rate.
    const double centre = std::min(chunk.frequencyHz * timbre_->parameters[wind::kNoiseCentreRatio], sampleRate_ / 6.5);
    filterFrequency_ = static_cast<float>(2.0 * std::sin(std::numbers::pi * centre / sampleRate_));
    filterTunedHz_ = chunk.frequencyHz;
  }
  // The drift: white noise smoothed twice at the control rate, a couple of hertz wide, a few
  // percent deep; level and brightness move together, as with a player's breath pressure.
  const float driftBefore = driftSmooth_;
  const float driftRate = 0.02f * static_cast<float>(count) / 16.0f;
  drift_ += (driftNoise_.next() - drift_) * driftRate;
  driftSmooth_ += (drift_ - driftSmooth_) * driftRate;
  constexpr float kDriftDepth = 1.5f;
  float swell = 1.0f + kDriftDepth * driftBefore;
  const float swellStep = kDriftDepth * (driftSmooth_ - driftBefore) / static_cast<float>(count);
  const float brightening = 1.0f + 3.0f * kDriftDepth * driftSmooth_;
  // Locals, so the loop keeps its state in registers rather than reloading it around each store.
  int64_t increment = chunk.increment;
  uint32_t phase = phase_;
  float breathDrive = breathDrive_;
  float breath = breath_;
  float tongue = tongue_;
  float chiff = chiff_;
  float low = filterLow_;
  float band = filterBand_;
  NoiseSource noise = noise_;
  const float breathTarget = breathTarget_, breathCoefficient = breathCoefficient_;
  const float tongueTarget = tongueTarget_, tongueCoefficient = tongueCoefficient_;
  const float weightB = std::clamp(weightB_ * brightening, 0.0f, 1.0f), weightA = 1.0f - weightB;
  const float noiseLevel = noiseLevel_, chiffLevel = chiffLevel_;
  const float frequency = filterFrequency_, damping = filterDamping_, gain = gain_, chiffDecay = chiffDecay_;
  for (int32_t i = 0; i < count; ++i) {
    phase += static_cast<uint32_t>(increment);
    increment += chunk.incrementStep;
    const float tone =
        weightA * MipWavetable::read(chunk.tableA, phase) + weightB * MipWavetable::read(chunk.tableB, phase);
    breathDrive += (breathTarget - breathDrive) * breathCoefficient;
    breath += (breathDrive - breath) * breathCoefficient;
    tongue += (tongueTarget - tongue) * tongueCoefficient;
    const float white = noise.next();
    low += frequency * band;
    const float high = white - low - damping * band;
    band += frequency * high;
    out[i] += gain * swell * (breath * tongue * (tone + noiseLevel * band) + chiffLevel * chiff * breath * band);
    swell += swellStep;
    chiff *= chiffDecay;
  }
  breathDrive_ = breathDrive;
  breath_ = breath;
  tongue_ = tongue;
  chiff_ = chiff;
  filterLow_ = low;
  filterBand_ = band;
  noise_ = noise;
  phase_ = phase;
}

}  // namespace swarodi
