#pragma once
// The synthesizer: prepares an instrument with its tone table and a drone, then renders blocks
// of the BlockTable into 16-bit mono samples. Consecutive blocks form one continuous piece;
// restartFlag restarts only the beat cycle, and loadtonetab16 begins a new piece.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "sound/synth/TamburaTuning.h"

namespace swarodi {

// Sized for the high-definition rate; the standard rate uses a quarter of each, as it always did.
constexpr int32_t kRenderCapacityBytes = 800000;  // 400000 samples, about 9.07 s at 44100
constexpr int32_t kSruthiBufferBytes = 360000;
constexpr int32_t kBeatBufferBytes = 40000;
constexpr int32_t kStandardSruthiSamples = 45000;  // the longest drone loop at 11025

// loadtonetab16's results besides 0; 2..4 are the tone table's own (ToneTable.h).
namespace load_error {
constexpr int32_t kToneTableMissing = 1;
constexpr int32_t kBadInstrument = 5;
}  // namespace load_error

// synblock16's negative results besides the block's own (BlockReader.h, -1 = the table's end).
namespace render_error {
constexpr int32_t kNotLoaded = -5;
constexpr int32_t kBadArgument = -6;
}  // namespace render_error

class ToneSynth {
 public:
  ToneSynth();
  ~ToneSynth();
  ToneSynth(const ToneSynth&) = delete;
  ToneSynth& operator=(const ToneSynth&) = delete;

  // The rate the next loadtonetab16 prepares the instrument, drone and beats for: 11025 (the
  // default) or 44100. Drone and beat files are taken at that rate where they exist.
  void setSampleRate(int32_t sampleRate);

  // The next loadtonetab16 sounds the modelled tambura so tuned instead of looping the sruthi
  // file; nothing: the file is looped, as a user's own recording is.
  void setOwnDrone(std::optional<TamburaTuning> tuning);
  // The melody goes on in silence: its timing, the drone and the beats sound as ever.
  void setMelodyMuted(bool muted);

  // File names are resolved against the program data folder unless absolute. 0 = ready; any
  // other value is an error code the caller reports. A sruthi file that is missing or not a
  // WAV gives a silent drone; a missing or corrupt tone table is an error.
  int32_t loadtonetab16(const char* toneTableFile, const char* sruthiFile, int16_t* sruthiBuffer,
                        int32_t instrumentCode, int32_t reserved);

  // blockWords runs from the block's first word (past any mark word) to the table's end; the
  // block is read up to its 149. Returns the samples written (at most outputCapacity / 2), or a
  // negative code: the table's end words, or a malformed block.
  int32_t synblock16(std::span<const int32_t> blockWords, int16_t* outputBuffer, int32_t outputCapacity,
                     int16_t* sruthiBuffer, uint8_t* beatBuffer, int32_t sampleRate, int32_t instrumentCode,
                     int32_t sruthiLevel, int32_t echoCount, const int16_t* echoDelays, const float* echoStrengths,
                     int32_t beatCount, float samplesPerAksharam, const int32_t* beatPattern, const char* beatSoundFile,
                     const int32_t* beatSoundOffsets, const int32_t* beatSoundLengths, const int32_t* beatVolumes,
                     int32_t synthOption, int32_t restartFlag, int32_t reserved);

  // The next synblock16 call lasts this many units instead of its block's own length: a phrase
  // running past the end goes on sounding in the calls after, which then leave it to finish.
  void setNextBlockUnits(int64_t units);

  // The piece's ending after its last block: the last notes release as their instrument does
  // (anything still sounding after 1.5 s is faded out by then), the echo taps finish and the
  // drone fades over a second, and the tail ends with at least 10 ms of silence. Returns the
  // samples written (0 when nothing sounds any more), or kNotLoaded / kBadArgument. No beats.
  int32_t syntail16(int16_t* outputBuffer, int32_t outputCapacity, int16_t* sruthiBuffer, int32_t sampleRate,
                    int32_t sruthiLevel, int32_t echoCount, const int16_t* echoDelays, const float* echoStrengths);

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace swarodi
