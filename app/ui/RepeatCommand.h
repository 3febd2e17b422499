#pragma once
// Practice > Repeat After Me: the rounds of the passage played as one stream, the sound input
// recorded while it sounds and placed on its time, the answer in each gap scored and shown once
// the play ends. With Loop the rounds play one by one and a phrase comes again until every note
// of its answer is good.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "editing/RepeatSession.h"
#include "editing/ui/RepeatPanel.h"
#include "notation/EditorView.h"
#include "program/ProgramState.h"
#include "sound/SoundEngine.h"
#include "sound/practice/LiveTake.h"

namespace swarodi {

class Prompts;

class RepeatCommand : public QObject {
 public:
  // playText plays a text in place of the editor's and returns false when the play was stopped
  // or the window is closing.
  RepeatCommand(QWidget* window, ProgramState& program, SoundEngine& engine, EditorView& editor, Prompts& prompts,
                std::function<bool(const std::string& text)> playText);
  ~RepeatCommand() override;

  // tempoBox: as the box holds it now; loop: the Loop box.
  void run(const std::string& tempoBox, bool loop);
  bool running() const { return session_ != nullptr; }
  // Told by the window after each compile of a play.
  void compiled(int segment, int16_t result);

  // The answers of each play, for the verdicts' display: the take from its first sample and the
  // notes of every answer in it.
  std::function<void(const RecordedTake& take, const ExpectedPiece& notes)> answerHeard = [](const RecordedTake&,
                                                                                            const ExpectedPiece&) {};
  std::function<ScoreThresholds()> thresholds = [] { return ScoreThresholds{}; };
  // While a play sounds: its phrases and answers once compiled, then what is sung as it comes and
  // the place heard.
  std::function<void(const ExpectedPiece& round)> roundCompiled = [](const ExpectedPiece&) {};
  std::function<void(std::span<const ContourPoint> sung, std::optional<double> place)> heard =
      [](std::span<const ContourPoint>, std::optional<double>) {};
  RepeatPanel* panel() const { return panel_; }

 private:
  // One play of what the session holds now; false when the session ends here.
  bool playRound();
  void follow();
  // In one stream, the cue of the round whose gap has not yet ended.
  void cueAt(double place);

  ProgramState& program_;
  SoundEngine& engine_;
  EditorView& editor_;
  Prompts& prompts_;
  std::function<bool(const std::string&)> playText_;
  RepeatPanel* panel_;
  QTimer timer_;
  std::unique_ptr<RepeatSession> session_;
  LiveTake live_;
  std::vector<AnswerWindow> windows_;
  size_t cued_ = 0;
  size_t sungShown_ = 0;
};

}  // namespace swarodi
