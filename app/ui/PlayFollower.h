#pragma once
// Follows the sound while a play runs: polls the device clock and moves the sounding-note box in
// the editor and the lit aksharam of the thaalam strip to what is heard now.
#include <QObject>
#include <QTimer>
#include <functional>

#include "editing/ui/EditorMarks.h"
#include "program/ProgramState.h"
#include "sound/SoundEngine.h"
#include "thaalam/ui/ThaalamStrip.h"

namespace swarodi {

class PlayFollower : public QObject {
  Q_OBJECT
 public:
  PlayFollower(QObject* parent, ProgramState& program, SoundEngine& engine, EditorMarks& marks, ThaalamStrip* strip);

  void playStarted();
  void playEnded();
  // Options > Show Thaalam.
  void setThaalamWanted(bool wanted);
  // The strip shows in the automatic and the manual thaalam mode, unless it is not wanted.
  bool stripShown() const;
  // Shows or hides the strip for the current thaalam mode with its cycle; true when it changed.
  bool refreshStrip();
  // Told when the strip's showing changes, so the editor can make room for it.
  std::function<void(bool shown)> stripShownChanged = [](bool) {};
  // Told the editor position of the note heard, -1 when none is.
  std::function<void(int position)> soundingNoteMoved = [](int) {};
  // Told at each look at the device's clock what is heard, nothing when nothing is.
  std::function<void(const std::optional<BlockMoment>& moment)> momentHeard = [](const std::optional<BlockMoment>&) {};

  void follow();

 private:
  ProgramState& program_;
  SoundEngine& engine_;
  EditorMarks& marks_;
  ThaalamStrip* strip_;
  QTimer timer_;
  bool thaalamWanted_ = true;
  bool stripWasShown_ = false;
};

}  // namespace swarodi
