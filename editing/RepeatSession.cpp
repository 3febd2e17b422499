#include "editing/RepeatSession.h"

namespace swarodi {

std::string RepeatSession::cue(size_t round) const {
  std::string line = "Phrase " + std::to_string(round + 1) + " of " + std::to_string(loop_.phraseCount());
  if (round == loop_.phrase() && loop_.attempt() > 1) line += " (try " + std::to_string(loop_.attempt()) + ")";
  return line + ": listen, then sing it back";
}

std::vector<AnswerWindow> RepeatSession::windows(const BlockTable& played, int32_t sampleRate, double saHz) const {
  return answerWindows(played, sampleRate, saHz, rounds_, first(), count());
}

RepeatAnswer RepeatSession::answered(const AnswerWindow& window, const PitchTrack& take,
                                     const ScoreThresholds& thresholds) {
  RepeatAnswer answer;
  answer.phrase = loop_.phrase();
  answer.attempt = loop_.attempt();
  answer.range = round().phrase;
  answer.score = scoreTake(window.piece, take, thresholds);
  answer.line = answerLine(answer.phrase, loop_.phraseCount(), answer.attempt, answer.score);
  loop_.answered(answer.score);
  return answer;
}

}  // namespace swarodi
