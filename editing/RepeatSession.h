#pragma once
// One Repeat After Me from its first round to its last, as the window drives it: the text of the
// round to play now, where its answer comes in the table that play compiled, and once it has
// been heard, the answer scored and the order moved on.
#include <string>
#include <vector>

#include "editing/CallAndResponse.h"
#include "editing/RepeatLoop.h"
#include "sound/practice/PitchTrack.h"
#include "sound/practice/TakeScore.h"

namespace swarodi {

struct RepeatAnswer {
  size_t phrase = 0;
  int attempt = 1;
  TextRange range;  // the phrase in the editor
  TakeScore score;  // its notes at the editor's positions
  std::string line;
};

class RepeatSession {
 public:
  RepeatSession(std::vector<RepeatRound> rounds, bool loop) : rounds_(std::move(rounds)), loop_(rounds_.size(), loop) {}

  bool finished() const { return loop_.finished(); }
  const RepeatRound& round() const { return rounds_[loop_.phrase()]; }
  std::string text() const { return repeatText(rounds_, loop_.phrase(), 1); }
  // "Phrase 2 of 5: listen, then sing it back".
  std::string cue() const;

  // The answer window of the round now playing, in the table its text compiled to.
  AnswerWindow window(const BlockTable& played, int32_t sampleRate, double saHz) const;
  // The take of that round, from its first sample (a count-in included).
  RepeatAnswer answered(const AnswerWindow& window, const PitchTrack& take, const ScoreThresholds& thresholds = {});

 private:
  std::vector<RepeatRound> rounds_;
  RepeatLoop loop_;
};

}  // namespace swarodi
