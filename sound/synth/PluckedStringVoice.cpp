#include "sound/synth/PluckedStringVoice.h"

#include <cmath>

namespace swarodi {

namespace {
float decayPerSample(float seconds, int32_t sampleRate) {
  return seconds <= 0.0f ? 0.0f : std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}
}  // namespace

void PluckedStringVoice::beginPhrase() {
  const BandTimbre& t = *timbre_;
  body_ = bright_ = gate_ = pick_ = 0.0f;
  lastNoise_ = 0.0f;
  released_ = false;
  bodyDecay_ = decayPerSample(t[plucked::kBodyDecaySec], sampleRate_);
  brightDecay_ = decayPerSample(t[plucked::kBrightDecaySec], sampleRate_);
  brightMix_ = t[plucked::kBrightMix] * toneDigitBrightness(toneDigit_);
  pickDecay_ = decayPerSample(t[plucked::kPickNoiseMs] * 0.001f, sampleRate_);
  pickAmount_ = t[plucked::kPickNoise];
}

void PluckedStringVoice::onset(bool) {
  const float attackMs = timbre_->parameters[plucked::kAttackMs];
  attackLeft_ = static_cast<int32_t>(attackMs * 0.001f * sampleRate_) + 1;
  attackCoefficient_ = approachCoefficient(attackMs / 3.0f);
  gateTarget_ = 1.0f;
  gateCoefficient_ = attackCoefficient_;
  pick_ = 1.0f;
}

void PluckedStringVoice::dip() {
  gateTarget_ = timbre_->parameters[plucked::kPreDipLevel];
  gateCoefficient_ = approachCoefficient(dipMs() / 3.0f);
}

void PluckedStringVoice::release() {
  released_ = true;
  gateTarget_ = 0.0f;
  gateCoefficient_ = approachCoefficient(timbre_->parameters[plucked::kDampMs] / 3.0f);
}

float PluckedStringVoice::dipMs() const { return timbre_->parameters[plucked::kPreDipMs]; }

bool PluckedStringVoice::diedAway() const { return released_ && gate_ < 1e-4f; }

void PluckedStringVoice::renderChunk(float* out, int32_t count, const Chunk& chunk) {
  double increment = chunk.increment;
  double phase = phase_;
  for (int32_t i = 0; i < count; ++i) {
    phase += increment;
    increment += chunk.incrementStep;
    if (phase >= 1.0) phase -= 1.0;
    const float a = MipWavetable::read(chunk.tableA, phase);
    const float b = MipWavetable::read(chunk.tableB, phase);
    if (attackLeft_ > 0) {
      body_ += (1.0f - body_) * attackCoefficient_;
      bright_ += (1.0f - bright_) * attackCoefficient_;
      --attackLeft_;
    } else {
      body_ *= bodyDecay_;
      bright_ *= brightDecay_;
    }
    gate_ += (gateTarget_ - gate_) * gateCoefficient_;
    float sample = body_ * a + brightMix_ * bright_ * b;
    if (pick_ > 1e-4f) {
      const float noise = noise_.next();
      sample += pickAmount_ * pick_ * (noise - lastNoise_);
      lastNoise_ = noise;
      pick_ *= pickDecay_;
    }
    out[i] += gain_ * gate_ * sample;
  }
  phase_ = phase;
}

}  // namespace swarodi
