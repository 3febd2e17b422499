#pragma once
// What a play or an export sounds like: instrument, sruthi, the two pitch numbers that transpose
// every note, echo and thaalam values, with the values they hold before any settings are read.
#include <array>
#include <cstdint>
#include <string>

#include "notation/PitchReference.h"
#include "sound/synth/SampleClock.h"
#include "sound/synth/TamburaTuning.h"

namespace swarodi {

constexpr int kMinSruthiIndex = -2;
constexpr int kMaxSruthiIndex = 10;
constexpr int kBeatPatternCapacity = 32;  // the longest cycle has 29 codes

struct InstrumentEntry {
  const char* toneTableFile;
  const char* defaultSruthiFile;
  int32_t pitchReferenceBase;
};

struct SruthiEntry {
  const char* file;
  int16_t pitch;  // tenths of a hertz
};

// Indexed by instrumentCode 0..4.
const InstrumentEntry& instrumentEntry(int instrumentCode);
// Indexed by sruthiIndex -2..10.
const SruthiEntry& sruthiEntry(int sruthiIndex);
bool isValidInstrumentCode(int instrumentCode);

// How the thaalam sounds: not at all, a MIDI beat at each "+" of the text, or the automatic cycle.
// The values are those the settings file stores.
enum class ThaalamMode : int16_t { None = 0, Manual = 1, Auto = 2 };

struct PlaySettings : PitchReference {
  int32_t sampleRate = SampleClock::kStandardRate;
  int16_t menuInstrumentCode = 0;
  int16_t sruthiIndex = 2;
  int32_t sruthiVolume = 0;
  std::string sruthiFile;
  float fineTuneRatio = 1.0f;
  int16_t fineTuneSruthi = 0;
  int16_t fineTuneCents = 0;  // the fine-adjustment position the label shows
  float tempSruthiRatio = 0.0f;
  DroneFirstString droneFirstString = DroneFirstString::Pa;
  int32_t echoCount = 4;
  std::array<double, 5> echoDelaysMs{75.0, 75.0, 75.0, 75.0, 75.0};
  std::array<float, 5> echoStrengths{0.25f, 0.16f, 0.10f, 0.05f, 0.03f};
  int32_t synthOption = 2;
  ThaalamMode thaalamMode = ThaalamMode::None;
  int16_t thaalamIndex = 4;
  int16_t laghuCount = 4;
  int16_t notesPerAksharam = 4;
  int16_t savedNotesPerAksharam = 4;  // the auto-thaalam dialog's nadai of its last named thaalam
  std::array<int32_t, kBeatPatternCapacity> beatPattern{1, 2, 2, 2, 1, 2, 1, 2};
  int16_t beatCount = 8;
  int16_t beatCycleLength = 8;
  double aksharamSeconds = 1.28;  // tempo 32, four notes an aksharam
  std::string beatSoundFile = "talsnd10.wav";
  std::array<int32_t, 4> beatSoundOffsets{0, 18044, 18044, 44};
  std::array<int32_t, 4> beatSoundLengths{0, 1300, 200, 100};
  std::array<int32_t, 4> beatVolumes{0, 6, 3, 0};
  int16_t beatInstrumentIndex = 0;  // 0 Bell, 1 Wood, 2 Drum
  int16_t beatPitchIndex = 0;
  int16_t beatInstrumentOffset = 0;
  int16_t beatPitchOffset = 0;
  std::string beatProgram = "72";
  std::string beatNote;
  bool melodyMuted = false;  // Play Along: the drone and the beats keep the piece's time alone
};

// Sets sruthiPitch and pitchReference for sruthi s and instrument c; returns the text of lblTemp.
std::string setPitchReference(PlaySettings& settings, int sruthiIndex, int instrumentCode);

// The instrument and sruthi menu choices as a user would make them; each returns the text the
// fine-adjustment label then shows.
std::string chooseInstrument(PlaySettings& settings, int instrumentCode);
std::string chooseSruthi(PlaySettings& settings, int sruthiIndex);

// beatNote from the sruthi and the beat offsets, capped at 0x72.
void applyBeatNoteRule(PlaySettings& settings);

// Entries 1 and 2 of beatSoundOffsets follow the sruthi: 6000 x sruthiIndex + 6044.
void applySruthiBeatOffsets(PlaySettings& settings);

}  // namespace swarodi
