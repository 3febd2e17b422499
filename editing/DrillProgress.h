#pragma once
// A Loop Passage drill as it is heard: which pass of the practice track sounds now, what the
// strip says about it, and what the practice log keeps once the drill is over. A pass counts as
// played when the next one is heard, or when the play ends by itself after it; a repeat's tempo
// counts when every pass of the repeat was played.
#include <string>
#include <vector>

#include "editing/PracticeLog.h"
#include "editing/PracticeTrack.h"

namespace swarodi {

class DrillProgress {
 public:
  explicit DrillProgress(PracticeTrack track);

  // The pass a position of the compiled play text lies in (0-based, counted in the text as the
  // play compiles it, with the "-" put after each thaalam mark); -1 before the first.
  int passAt(size_t playedTextPos) const;
  // Told the pass heard now, from the device's clock; a pass before it was played through.
  void heard(int pass);
  // The play has ended; playedToEnd when it was neither stopped nor cut short.
  void ended(bool playedToEnd);

  // "Repeat 3 of 8 · 80 % · 64 bpm" (with "speed 2" when the drill has more than one speed);
  // aksharamSeconds is the length of an aksharam heard now. Empty for no pass.
  std::string caption(int pass, double aksharamSeconds) const;
  // What the log keeps of this drill: key, name and date as given; nothing practised leaves
  // the speeds empty.
  PracticeRecord record(const std::string& key, const std::string& name, const std::string& date) const;
  bool anythingPlayed() const;

  const PracticeTrack& track() const { return track_; }

 private:
  PracticeTrack track_;
  std::vector<size_t> playedStarts_;  // each pass's start in the compiled text
  std::vector<bool> played_;
  int repeats_ = 0;
  int passesPerRepeat_ = 1;
  int current_ = -1;
};

}  // namespace swarodi
