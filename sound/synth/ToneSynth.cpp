// The synthesizer's engine. Per block: read the block, start a voice at each note phrase on the
// piece's unit clock, add the echo of the music, the drone and the automatic beats, and limit.
#include "sound/synth/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ProgramFolders.h"
#include "sound/PlaySettings.h"
#include "sound/synth/BeatSoundBank.h"
#include "sound/synth/BeatTrack.h"
#include "sound/synth/BlockReader.h"
#include "sound/synth/EchoTaps.h"
#include "sound/synth/FileBytes.h"
#include "sound/synth/Instrument.h"
#include "sound/synth/OutputLimiter.h"
#include "sound/synth/PhraseScript.h"
#include "sound/synth/SoundFileAtRate.h"
#include "sound/synth/SruthiDrone.h"
#include "sound/synth/ToneTable.h"
#include "sound/synth/WavReader.h"

namespace swarodi {

namespace {
constexpr int32_t kMaxSampleRate = 96000;
constexpr double kTailRingSeconds = 1.5;
constexpr double kTailRingFadeSeconds = 0.3;
constexpr double kDroneFadeSeconds = 1.0;
constexpr double kTailSilenceSeconds = 0.01;
// What each buffer holds at the standard rate; other rates scale them.
constexpr int64_t kStandardBlockSamples = 100000;
constexpr int32_t kStandardBeatBytes = 10000;

int32_t samplesAtRate(int64_t standardSamples, int32_t sampleRate) {
  return static_cast<int32_t>(standardSamples * sampleRate / SampleClock::kStandardRate);
}

// A drone recorded at another rate is read at this one, so its pitch stays.
std::vector<int16_t> resampled(const std::vector<int16_t>& samples, int32_t fromRate, int32_t toRate) {
  if (fromRate == toRate || fromRate <= 0 || samples.size() < 2) return samples;
  const double step = static_cast<double>(fromRate) / toRate;
  const auto count = static_cast<size_t>((samples.size() - 1) / step) + 1;
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = i * step;
    const auto k = std::min(static_cast<size_t>(at), samples.size() - 2);
    const double f = at - static_cast<double>(k);
    out[i] = static_cast<int16_t>(std::lrint(samples[k] + f * (samples[k + 1] - samples[k])));
  }
  return out;
}
}  // namespace

struct ToneSynth::Engine {
  bool ready = false;
  Instrument instrument;
  SruthiDrone drone;
  std::optional<TamburaTuning> ownDrone;
  bool melodyMuted = false;
  EchoTaps echo;
  BeatSoundBank beatSounds;
  BeatTrack beats;
  int32_t rate = SampleClock::kStandardRate;
  OutputLimiter limiter{SampleClock::kStandardRate};
  BlockContent block;
  PhraseScript script;
  // The instrument last built, so that loading the same table again (every Play) costs nothing.
  std::vector<uint8_t> builtTable;
  int builtVoice = -1;
  int32_t builtRate = 0;
  std::vector<float> music = std::vector<float>(kRenderCapacityBytes / 2);
  std::vector<float> mix = std::vector<float>(kRenderCapacityBytes / 2);
  int64_t clockUnits = 0;
  int64_t nextBlockUnits = -1;  // the next block's own length when negative
  bool ended = false;  // the tail has sounded; nothing rings until the next block
  bool musicBegun = false;

  void restartPiece() {
    instrument.reset();
    drone.restart();
    echo.clear();
    beatSounds.forget();
    beats.reset();
    limiter.reset();
    clockUnits = 0;
    nextBlockUnits = -1;
    ended = false;
    musicBegun = false;
  }
};

ToneSynth::ToneSynth() : engine_(std::make_unique<Engine>()) {}
ToneSynth::~ToneSynth() = default;

void ToneSynth::setSampleRate(int32_t sampleRate) {
  Engine& e = *engine_;
  if (sampleRate <= 0 || sampleRate > kMaxSampleRate || sampleRate == e.rate) return;
  e.rate = sampleRate;
  e.limiter = OutputLimiter{sampleRate};
  e.ready = false;
}

void ToneSynth::setNextBlockUnits(int64_t units) { engine_->nextBlockUnits = units; }

void ToneSynth::setOwnDrone(std::optional<TamburaTuning> tuning) { engine_->ownDrone = tuning; }

void ToneSynth::setMelodyMuted(bool muted) { engine_->melodyMuted = muted; }

int32_t ToneSynth::loadtonetab16(const char* toneTableFile, const char* sruthiFile, int16_t* sruthiBuffer,
                                 int32_t instrumentCode, int32_t) {
  Engine& e = *engine_;
  e.ready = false;
  e.restartPiece();
  if (instrumentCode < 0 || instrumentCode > 4) return load_error::kBadInstrument;
  const auto bytes =
      toneTableFile == nullptr ? std::nullopt : readFileBytes(dataFile(toneTableFile), kMaxToneTableBytes);
  if (!bytes) return load_error::kToneTableMissing;
  ToneTableData table;
  if (const int32_t code = parseToneTable(*bytes, table); code != 0) return code;
  // Instrument code 1 is the second voice of a table shared with code 0.
  const int voice = std::min(instrumentCode == 1 ? 1 : 0, table.voiceCount - 1);
  if (voice != e.builtVoice || e.rate != e.builtRate || *bytes != e.builtTable) {
    e.instrument.build(table, voice, e.rate);
    e.builtTable = *bytes;
    e.builtVoice = voice;
    e.builtRate = e.rate;
  }

  if (e.ownDrone) {
    e.drone.loadTambura(*e.ownDrone, e.rate);
  } else {
    std::optional<WavSamples> drone;
    if (sruthiFile != nullptr && *sruthiFile != '\0') {
      const auto droneBytes = droneFileBytes(sruthiFile, e.rate);
      if (droneBytes) drone = parseWav(*droneBytes);
      if (drone) drone->samples = resampled(drone->samples, drone->sampleRate, e.rate);
    }
    e.drone.loadFile(drone ? std::span<const int16_t>(drone->samples) : std::span<const int16_t>(), sruthiBuffer,
                     samplesAtRate(kStandardSruthiSamples, e.rate), e.rate);
  }
  e.ready = true;
  return 0;
}

int32_t ToneSynth::synblock16(std::span<const int32_t> blockWords, int16_t* outputBuffer, int32_t outputCapacity,
                              int16_t* sruthiBuffer, uint8_t* beatBuffer, int32_t sampleRate, int32_t,
                              int32_t sruthiLevel, int32_t echoCount, const int16_t* echoDelays,
                              const float* echoStrengths, int32_t beatCount, float samplesPerAksharam,
                              const int32_t* beatPattern, const char* beatSoundFile, const int32_t* beatSoundOffsets,
                              const int32_t* beatSoundLengths, const int32_t* beatVolumes, int32_t, int32_t restartFlag,
                              int32_t) {
  Engine& e = *engine_;
  const int64_t lasting = e.nextBlockUnits;
  e.nextBlockUnits = -1;
  if (!e.ready) return render_error::kNotLoaded;
  if (outputBuffer == nullptr || outputCapacity < 0 || sampleRate <= 0 || sampleRate > kMaxSampleRate)
    return render_error::kBadArgument;
  if (const int32_t code = readBlock(blockWords, e.block); code != 0) return code;
  e.ended = false;
  const int64_t blockUnits = lasting >= 0 ? lasting : e.block.durationUnits;

  const int64_t firstSample = sampleAtUnits(e.clockUnits, sampleRate);
  const int64_t wanted = sampleAtUnits(e.clockUnits + blockUnits, sampleRate) - firstSample;
  const int32_t capacity =
      std::min({outputCapacity / 2, kRenderCapacityBytes / 2, samplesAtRate(kStandardBlockSamples, sampleRate)});
  const auto count = static_cast<int32_t>(std::min<int64_t>(wanted, capacity));
  float* music = e.music.data();
  std::fill(music, music + count, 0.0f);

  e.instrument.beginBlock();
  int64_t units = e.clockUnits;
  for (const BlockEntry& entry : e.block.entries) {
    const int64_t start = sampleAtUnits(units, sampleRate) - firstSample;
    if (start >= count) break;
    if (!entry.rest && entry.noteCount > 0) {
      e.instrument.renderTo(music, static_cast<int32_t>(start));
      buildPhraseScript(std::span<const BlockNote>(e.block.notes).subspan(entry.firstNote, entry.noteCount), units,
                        sampleRate, e.script);
      e.instrument.startPhrase(e.script, entry.toneWord);
    }
    units += entry.durationUnits;
  }
  e.instrument.renderTo(music, count);
  if (e.melodyMuted) std::fill(music, music + count, 0.0f);
  e.clockUnits += blockUnits;

  float* mix = e.mix.data();
  std::copy(music, music + count, mix);
  e.echo.process(music, mix, count, echoCount, echoDelays, echoStrengths, SampleClock(e.rate).standardMultiple());
  e.drone.mixInto(mix, count, sruthiBuffer, sruthiLevel);
  const std::string beatFile = soundFileAtRate(beatSoundFile == nullptr ? "" : beatSoundFile, e.rate);
  e.beatSounds.refresh(beatFile.c_str(), beatSoundOffsets, beatSoundLengths, beatBuffer,
                       beatBuffer == nullptr ? 0 : samplesAtRate(kStandardBeatBytes, e.rate), SampleClock(e.rate).standardMultiple());
  const bool holdsNotes = std::any_of(e.block.entries.begin(), e.block.entries.end(),
                                     [](const BlockEntry& entry) { return !entry.rest && entry.noteCount > 0; });
  if (holdsNotes && !e.musicBegun) {
    e.musicBegun = true;
    e.beats.beginMusic();
  }
  e.beats.mixInto(mix, count, restartFlag != 0, beatCount, samplesPerAksharam, beatPattern, beatVolumes, e.beatSounds);
  e.limiter.process(mix, outputBuffer, count);
  return count;
}

int32_t ToneSynth::syntail16(int16_t* outputBuffer, int32_t outputCapacity, int16_t* sruthiBuffer, int32_t sampleRate,
                             int32_t sruthiLevel, int32_t echoCount, const int16_t* echoDelays,
                             const float* echoStrengths) {
  Engine& e = *engine_;
  if (!e.ready) return render_error::kNotLoaded;
  if (outputBuffer == nullptr || outputCapacity < 0 || sampleRate <= 0 || sampleRate > kMaxSampleRate)
    return render_error::kBadArgument;
  if (e.ended) return 0;
  e.ended = true;
  const int32_t capacity =
      std::min({outputCapacity / 2, kRenderCapacityBytes / 2, samplesAtRate(kStandardBlockSamples, sampleRate)});
  const auto seconds = [&](double s) { return static_cast<int32_t>(s * sampleRate); };
  float* music = e.music.data();
  const int32_t ringLimit = std::min(seconds(kTailRingSeconds), capacity);
  std::fill(music, music + capacity, 0.0f);

  e.instrument.beginBlock();
  e.instrument.letRing();
  int32_t ringing = 0;
  constexpr int32_t kStep = 256;
  while (ringing < ringLimit && e.instrument.sounding()) {
    ringing = std::min(ringing + kStep, ringLimit);
    e.instrument.renderTo(music, ringing);
  }
  if (e.instrument.sounding()) {
    // A note that would ring on beyond the tail is damped, as a player would.
    const int32_t fade = std::min(seconds(kTailRingFadeSeconds), ringing);
    for (int32_t i = 0; i < fade; ++i) music[ringing - fade + i] *= 0.5f * (1.0f + std::cos(3.14159265f * (i + 1) / fade));
    e.instrument.reset();
  }
  if (e.melodyMuted) std::fill(music, music + ringing, 0.0f);
  const int32_t echoSpan = e.echo.span(echoCount, echoDelays, echoStrengths, SampleClock(e.rate).standardMultiple());
  const int32_t droneFade = sruthiLevel > 0 && e.drone.sounds() ? seconds(kDroneFadeSeconds) : 0;
  const int32_t sounding = std::max(ringing + echoSpan, droneFade);
  if (sounding == 0) return 0;
  const int32_t count = std::min(sounding + seconds(kTailSilenceSeconds), capacity);

  float* mix = e.mix.data();
  std::copy(music, music + count, mix);
  e.echo.process(music, mix, count, echoCount, echoDelays, echoStrengths, SampleClock(e.rate).standardMultiple());
  e.drone.mixFadingOut(mix, count, sruthiBuffer, sruthiLevel, droneFade);
  e.limiter.process(mix, outputBuffer, count);
  return count;
}

}  // namespace swarodi
