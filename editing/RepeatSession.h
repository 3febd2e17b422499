#pragma once
// One Repeat After Me from its first round to its last, as the window drives it: the text to
// play now, where the answers come in the table that play compiled, and once they have been
// heard, each scored and the order moved on. In one stream every round is a single play (drone
// and thaalam run on through the joins); otherwise a round is played at a time, as Loop needs,
// since its verdict decides what comes next.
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
  RepeatSession(std::vector<RepeatRound> rounds, bool loop, bool oneStream = false)
      : rounds_(std::move(rounds)), loop_(rounds_.size(), loop), stream_(oneStream && !loop) {}

  bool finished() const { return loop_.finished(); }
  bool oneStream() const { return stream_; }
  const RepeatRound& round() const { return rounds_[loop_.phrase()]; }
  const RepeatRound& roundAt(size_t k) const { return rounds_[k]; }
  std::string text() const { return repeatText(rounds_, first(), count()); }
  // "Phrase 2 of 5: listen, then sing it back", for the round now playing or a given one.
  std::string cue() const { return cue(loop_.phrase()); }
  std::string cue(size_t round) const;

  // The answer windows of what is now playing, in the table its text compiled to.
  std::vector<AnswerWindow> windows(const BlockTable& played, int32_t sampleRate, double saHz) const;
  // The take of the round the window belongs to, from the play's first sample (a count-in
  // included); the windows of one stream are answered in order.
  RepeatAnswer answered(const AnswerWindow& window, const PitchTrack& take, const ScoreThresholds& thresholds = {});

 private:
  size_t first() const { return stream_ ? 0 : loop_.phrase(); }
  size_t count() const { return stream_ ? rounds_.size() : 1; }

  std::vector<RepeatRound> rounds_;
  RepeatLoop loop_;
  bool stream_;
};

}  // namespace swarodi
