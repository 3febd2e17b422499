#include "editing/RepeatLoop.h"

namespace swarodi {

bool allGood(const TakeScore& score) {
  return !score.notes.empty() && score.count(Verdict::Good) == static_cast<int>(score.notes.size());
}

void RepeatLoop::answered(const TakeScore& score) {
  if (finished()) return;
  if (loop_ && !allGood(score)) {
    ++attempt_;
    return;
  }
  ++phrase_;
  attempt_ = 1;
}

std::string answerLine(size_t phrase, size_t phraseCount, int attempt, const TakeScore& score) {
  std::string line = "Phrase " + std::to_string(phrase + 1) + " of " + std::to_string(phraseCount);
  if (attempt > 1) line += " (try " + std::to_string(attempt) + ")";
  const size_t notes = score.notes.size();
  line += ": " + std::to_string(score.count(Verdict::Good)) + " of " + std::to_string(notes) +
          (notes == 1 ? " note good" : " notes good");
  return line;
}

}  // namespace swarodi
