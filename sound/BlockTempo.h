#pragma once
// The beat spacing of each block follows the tempo in force at that block, so a text with tempo
// directives has its beats on its aksharams. The settings' own spacing comes back afterwards.
#include "notation/BlockTable.h"
#include "sound/PlaySettings.h"

namespace swarodi {

// The beat spacing at a block: from its recorded tempo, else the settings' own (fallback).
float blockSamplesPerAksharam(const BlockTable& table, int block, const PlaySettings& settings, float fallback);

class BlockTempoScope {
 public:
  explicit BlockTempoScope(PlaySettings& settings) : settings_(settings), saved_(settings.samplesPerAksharam) {}
  ~BlockTempoScope() { settings_.samplesPerAksharam = saved_; }
  BlockTempoScope(const BlockTempoScope&) = delete;
  BlockTempoScope& operator=(const BlockTempoScope&) = delete;

  // Sets the spacing for the block; a block without a recorded tempo keeps the settings' own.
  void useBlock(const BlockTable& table, int block);

 private:
  PlaySettings& settings_;
  float saved_;
};

}  // namespace swarodi
