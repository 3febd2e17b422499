#pragma once
// The program's own drone: four modelled strings (the first string, Sa, Sa a little sharp, the
// lower Sa) plucked in turn as a player does, never twice alike: each pluck has its own force,
// its own moment around the cycle's grid and one of its string's plucks, the two Sa strings beat
// slowly against each other, and the whole swells and ebbs a little. A string plucked again is
// damped first. The draws come from a generator seeded at every piece start, so the same piece
// renders to the same samples, and they are made in seconds, so every rate plays the same music.
#include <array>
#include <cstdint>

#include "sound/synth/NoiseSource.h"
#include "sound/synth/TamburaPlucks.h"

namespace swarodi {

class TamburaDrone {
 public:
  static constexpr double kCycleSeconds = 45000.0 / 11025.0;  // one round of four plucks

  // Makes the plucks when the tuning or rate changed; a tuning with no Sa gives silence.
  void tune(const TamburaTuning& tuning, int32_t sampleRate);
  bool tuned() const { return plucks_.made(); }
  // Silent strings, the first pluck at once.
  void restart();
  // Adds level 0..20 of the drone to mix. At level 0 the plucks keep their time unheard.
  void mixInto(float* mix, int32_t count, int32_t level);

 private:
  struct Voice {
    int variant = -1;  // none
    int64_t position = 0;
    float force = 0.0f;
    int64_t dampedFrom = -1;  // the position where its damping began; -1 none
  };
  void pluckNext();
  void nextSwell();
  void addVoice(float* mix, int32_t count, int string, Voice& voice, float gain) const;
  // False, adding nothing, unless every string rings undamped through count.
  bool addAllRinging(float* mix, int32_t count, float gain);

  TamburaPlucks plucks_;
  int32_t rate_ = 0;
  NoiseSource random_;
  std::array<Voice, TamburaPlucks::kStrings> ringing_{}, damped_{};
  int64_t now_ = 0;
  int64_t nextPluck_ = 0;
  int next_ = 0;              // the string plucked next
  double gridSeconds_ = 0.0;  // where the next pluck falls without its own timing
  // The swell is a line from swellFrom_ at sample swellStart_, so blocks of any size give the same samples.
  int64_t swellStart_ = 0, swellEnd_ = 0;
  float swellFrom_ = 1.0f, swellStep_ = 0.0f;
  float dampingStep_ = 0.0f;
};

}  // namespace swarodi
