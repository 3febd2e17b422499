#pragma once
// Practice > Sing Along and Play Along: the piece plays (Play Along without its melody) while the
// sound input is recorded and its pitch drawn in the lane under the editor as it comes; at the
// end the take goes to the verdicts. Options > Calibrate Sound Input measures what the devices
// leave out of their latency.
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "common/Prompts.h"
#include "program/ProgramState.h"
#include "sound/SoundEngine.h"
#include "sound/practice/LiveTake.h"
#include "sound/ui/PitchLane.h"

class QAction;

namespace swarodi {

class NotationEditor;
struct MainMenus;

struct SingAlongHooks {
  // The notes a play of the editor's text sounds now; nothing when it does not compile.
  std::function<std::optional<ExpectedPiece>()> expectedPiece;
  // The window's Play, returning when the play has ended.
  std::function<void()> play;
  std::function<bool()> playing;
  // A finished take, its sample 0 heard as the piece began.
  std::function<void(const RecordedTake& take, const ExpectedPiece& piece)> takeEnded;
};

class SingAlongCommand : public QObject {
  Q_OBJECT
 public:
  SingAlongCommand(QWidget* window, MainMenus& menus, NotationEditor* editor, ProgramState& program,
                   SoundEngine& engine, Prompts& prompts, SingAlongHooks hooks);

  // Plays the piece and records the take; returns when the play has ended.
  void singAlong(bool muteMelody);
  // Each compile of a play, so the lane's clock follows its segments.
  void compiled(int segment, int16_t result);
  void showLane(bool shown);
  // Options > Calibrate Sound Input: clicks played and heard back; what the devices leave out of
  // their latency is stored for the takes to come.
  void calibrate();
  PitchLane* lane() const { return lane_; }
  bool taking() const { return live_.active(); }

 signals:
  // A take has ended and gone to the verdicts (or nothing of the piece was heard).
  void takeRecorded();

 private:
  void follow();

  QWidget* window_;
  MainMenus& menus_;
  NotationEditor* editor_;
  ProgramState& program_;
  SoundEngine& engine_;
  Prompts& prompts_;
  SingAlongHooks hooks_;
  PitchLane* lane_;
  QTimer timer_;
  LiveTake live_;
  size_t shownPoints_ = 0;
  size_t speedsShown_ = 0;  // the lane's notes are moved by as many changes of speed
};

}  // namespace swarodi
