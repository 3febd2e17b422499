#include "sound/PlaySettings.h"

#include <cstdio>

#include "common/NumericText.h"

namespace swarodi {

namespace {
constexpr std::array<InstrumentEntry, 5> kInstruments{{
    {"vnm16f.tbn", "sr3e.wav", 10466},
    {"vnm16f.tbn", "sr1e2.wav", 10466},
    {"tlpa2.tbn", "sr3e.wav", 5233},
    {"flm16.tbn", "sr1e2.wav", 2616},
    {"flhhm5.tbn", "sr3e.wav", 2616},
}};

constexpr std::array<SruthiEntry, 13> kSruthis{{
    {"srlo6he.wav", 4662}, {"srhfe.wav", 4939}, {"sr1e2.wav", 5233}, {"sr1he.wav", 5544}, {"sr2e.wav", 5873},
    {"sr2he.wav", 6223},   {"sr3e.wav", 6593},  {"sr4e.wav", 6985},  {"sr4he.wav", 7400}, {"sr5.wav", 7840},
    {"sr5h.wav", 8306},    {"sr6b.wav", 8800},  {"sr6hb.wav", 9323},
}};

int clampIndex(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }
}  // namespace

bool isValidInstrumentCode(int instrumentCode) { return instrumentCode >= 0 && instrumentCode <= 4; }

const InstrumentEntry& instrumentEntry(int instrumentCode) { return kInstruments[clampIndex(instrumentCode, 0, 4)]; }

const SruthiEntry& sruthiEntry(int sruthiIndex) {
  return kSruthis[clampIndex(sruthiIndex, kMinSruthiIndex, kMaxSruthiIndex) - kMinSruthiIndex];
}

std::string setPitchReference(PlaySettings& settings, int sruthiIndex, int instrumentCode) {
  settings.sruthiPitch = sruthiEntry(sruthiIndex).pitch;
  int64_t reference = 5233;
  if (instrumentCode == 0 || instrumentCode == 1) reference *= 2;
  if (isFlute(instrumentCode)) reference = roundHalfEven(reference / 2.0);
  const std::string label = "Sruthi Adj " + withLeadingBlank(int64_t{settings.fineTuneCents}) + " cents";
  settings.pitchReference = clampToInt16(roundHalfEven(static_cast<double>(reference) / settings.fineTuneRatio));
  return label;
}

std::string chooseInstrument(PlaySettings& settings, int instrumentCode) {
  settings.instrumentCode = instrumentCode;
  settings.menuInstrumentCode = static_cast<int16_t>(instrumentCode);
  return setPitchReference(settings, settings.sruthiIndex, instrumentCode);
}

std::string chooseSruthi(PlaySettings& settings, int sruthiIndex) {
  settings.sruthiIndex = static_cast<int16_t>(sruthiIndex);
  settings.sruthiFile = sruthiEntry(sruthiIndex).file;
  applySruthiBeatOffsets(settings);
  applyBeatNoteRule(settings);
  return setPitchReference(settings, sruthiIndex, settings.instrumentCode);
}

void applyBeatNoteRule(PlaySettings& settings) {
  int note = 48 + settings.sruthiIndex + settings.beatPitchOffset + settings.beatInstrumentOffset;
  if (note > 0x72) note = 0x72;
  char text[8];
  std::snprintf(text, sizeof text, "%X", note < 0 ? 0 : note);
  settings.beatNote = text;
}

void applySruthiBeatOffsets(PlaySettings& settings) {
  settings.beatSoundOffsets[1] = 6000 * settings.sruthiIndex + 6044;
  settings.beatSoundOffsets[2] = settings.beatSoundOffsets[1];
}

}  // namespace swarodi
