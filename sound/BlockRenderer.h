#pragma once
// What the playback driver asks of the synthesizer: prepare an instrument and a drone, then
// render one block at a time with the current play settings.
#include <cstdint>
#include <span>

#include "sound/BlockTempo.h"
#include "sound/EchoRules.h"
#include "sound/OwnDrone.h"
#include "sound/PlaySettings.h"
#include "sound/SampleBuffers.h"
#include "sound/synth/ToneSynth.h"

namespace swarodi {

class BlockRenderer {
 public:
  virtual ~BlockRenderer() = default;
  // 0 = ready, else the synthesizer's error code.
  virtual int32_t prepare(const char* toneTableFile, const char* sruthiFile, int32_t instrumentCode) = 0;
  // Samples written into output (at most 100000), or negative: the end words or a bad block.
  virtual int32_t render(std::span<const int32_t> blockWords, int16_t* output, int32_t instrumentCode,
                         int32_t sruthiLevel, int32_t restartFlag) = 0;
  // A stretch of a block lasting `units`: its phrases begin in it and may sound on past its end.
  virtual int32_t renderPiece(std::span<const int32_t> pieceWords, int16_t* output, int32_t instrumentCode,
                              int32_t sruthiLevel, int32_t restartFlag, int64_t units) = 0;
  // The piece's ending after its last block (at most 100000 samples); 0 when nothing sounds.
  virtual int32_t renderTail(int16_t* output, int32_t sruthiLevel) = 0;
};

// The program's synthesizer with the shared sruthi and beat buffers and the play settings.
class ToneSynthRenderer : public BlockRenderer {
 public:
  ToneSynthRenderer(ToneSynth& synth, SampleBuffers& buffers, const PlaySettings& settings)
      : synth_(synth), buffers_(buffers), settings_(settings) {}

  int32_t prepare(const char* toneTableFile, const char* sruthiFile, int32_t instrumentCode) override {
    synth_.setSampleRate(settings_.sampleRate);
    synth_.setOwnDrone(ownDroneTuning(settings_, sruthiFile));
    return synth_.loadtonetab16(toneTableFile, sruthiFile, buffers_.sruthiBuffer, instrumentCode, 0);
  }

  int32_t render(std::span<const int32_t> words, int16_t* output, int32_t instrumentCode, int32_t sruthiLevel,
                 int32_t restartFlag) override {
    const PlaySettings& s = settings_;
    synth_.setMelodyMuted(s.melodyMuted);
    return synth_.synblock16(words, output, kRenderCapacityBytes, buffers_.sruthiBuffer, buffers_.beatBuffer,
                             s.sampleRate, instrumentCode, sruthiLevel, s.echoCount, echoDelaysInSamples(s).data(),
                             s.echoStrengths.data(), s.beatCount, samplesPerAksharam(s), s.beatPattern.data(),
                             s.beatSoundFile.c_str(), s.beatSoundOffsets.data(), s.beatSoundLengths.data(),
                             s.beatVolumes.data(), s.synthOption, restartFlag, 0);
  }

  int32_t renderPiece(std::span<const int32_t> words, int16_t* output, int32_t instrumentCode, int32_t sruthiLevel,
                      int32_t restartFlag, int64_t units) override {
    synth_.setNextBlockUnits(units);
    return render(words, output, instrumentCode, sruthiLevel, restartFlag);
  }

  int32_t renderTail(int16_t* output, int32_t sruthiLevel) override {
    const PlaySettings& s = settings_;
    synth_.setMelodyMuted(s.melodyMuted);
    return synth_.syntail16(output, kRenderCapacityBytes, buffers_.sruthiBuffer, s.sampleRate, sruthiLevel,
                            s.echoCount, echoDelaysInSamples(s).data(), s.echoStrengths.data());
  }

 private:
  ToneSynth& synth_;
  SampleBuffers& buffers_;
  const PlaySettings& settings_;
};

}  // namespace swarodi
