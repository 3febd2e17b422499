#pragma once
// The order of Repeat After Me's rounds: each phrase once, or with Loop each phrase again until
// its answer is good in every note.
#include <cstddef>
#include <string>

#include "sound/practice/TakeScore.h"

namespace swarodi {

class RepeatLoop {
 public:
  RepeatLoop(size_t phraseCount, bool loop) : count_(phraseCount), loop_(loop) {}

  bool finished() const { return phrase_ >= count_; }
  size_t phrase() const { return phrase_; }  // the one to play now
  int attempt() const { return attempt_; }   // 1 the first time a phrase is played
  size_t phraseCount() const { return count_; }

  // The answer to the phrase just played: moves on, or stays for another try.
  void answered(const TakeScore& score);

 private:
  size_t count_;
  bool loop_;
  size_t phrase_ = 0;
  int attempt_ = 1;
};

bool allGood(const TakeScore& score);

// "Phrase 2 of 5: 6 of 8 notes good", with the try when a phrase is played again.
std::string answerLine(size_t phrase, size_t phraseCount, int attempt, const TakeScore& score);

}  // namespace swarodi
