#pragma once
// A note phrase as its voice plays it: pitch segments (steady parts and glides) and the note
// onsets, in samples from the phrase start. Sample positions come from the piece's unit clock, so
// phrases and blocks line up without drift.
#include <cstdint>
#include <span>
#include <vector>

#include "sound/synth/BlockReader.h"

namespace swarodi {

struct PitchSegment {
  int32_t endSample;  // segments follow each other from sample 0
  double startHz;
  double endHz;  // equal to startHz for a steady part
};

struct PhraseScript {
  std::vector<PitchSegment> segments;
  // A note begins where the glide into it begins (the glide is taken from its time); notes of
  // no length, such as the gliding start of an approach, share the next note's onset.
  std::vector<int32_t> onsets;
  int32_t lengthSamples = 0;
  double finalHz = 0.0;  // held by the release after the phrase
};

// The sample of a piece time in units of 1/1600 s.
inline int64_t sampleAtUnits(int64_t units, int32_t sampleRate) {
  return units * sampleRate / 1600;
}

void buildPhraseScript(std::span<const BlockNote> notes, int64_t startUnits, int32_t sampleRate, PhraseScript& script);

// Frequency along a glide at fraction x of its length: smooth and monotonic in log frequency.
double glideFrequency(double startHz, double endHz, double x);

}  // namespace swarodi
