#pragma once
// A breathed wind tone (the flutes). One breath per phrase: it swells in at the phrase start and
// dies away with a natural release after the phrase end. Each later onset is tongued: the breath
// narrows just before it and opens again, with a short chiff of air. A phrase that follows
// another without a rest carries on from its breath and tongues its first note, as a player
// would across a bar line; one in another band or digit takes a new breath once the old one is
// cut short. Notes reached plainly change finger inside the breath; only repeated notes are
// tongued. The breath swells through two smoothing stages, so it starts as a breath and not a
// switch, and a slow random drift of the blowing moves level and brightness a little. Breath
// noise is band-passed around a multiple of the pitch, so it follows the glides. Parameters
// (ToneTable.h, wind::) come per tone band from the tone table.
#include "sound/synth/InstrumentVoice.h"

namespace swarodi {

class WindVoice : public InstrumentVoice {
 protected:
  void beginPhrase(bool legato) override;
  float continuationLevel() const override;
  bool cutShort() override;
  void onset(OnsetKind kind) override;
  bool articulates(OnsetKind kind) const override;
  void dip() override;
  void release() override;
  void renderChunk(float* out, int32_t count, const Chunk& chunk) override;
  bool diedAway() const override;
  float dipMs() const override;

 private:
  float breathDrive_ = 0.0f;  // the first smoothing stage of the breath
  float breath_ = 0.0f;
  NoiseSource driftNoise_;
  float drift_ = 0.0f;
  float driftSmooth_ = 0.0f;
  float breathTarget_ = 0.0f;
  float breathCoefficient_ = 1.0f;
  float tongue_ = 1.0f;
  float tongueTarget_ = 1.0f;
  float tongueCoefficient_ = 1.0f;
  float chiff_ = 0.0f;
  float chiffDecay_ = 0.0f;
  float weightA_ = 1.0f;
  float weightB_ = 0.0f;
  float noiseLevel_ = 0.0f;
  float chiffLevel_ = 0.0f;
  float filterLow_ = 0.0f;
  float filterBand_ = 0.0f;
  float filterFrequency_ = 0.0f;
  float filterDamping_ = 1.0f;
  double filterTunedHz_ = -1.0;
  bool released_ = false;
  bool cut_ = false;
};

}  // namespace swarodi
