#pragma once
// Play Slower, Play Faster and the tempo box while a play runs, and Keep This Tempo: the play is
// heard at another speed from the next aksharam, the box shows the tempo heard, and the document
// keeps its own tempo unless the user keeps the one heard.
#include <QAction>
#include <QObject>
#include <functional>
#include <string>

#include "notation/TempoBoxView.h"
#include "program/ProgramState.h"
#include "sound/SoundEngine.h"

namespace swarodi {

struct PlaySpeedItems {
  QAction* slower;
  QAction* faster;
  QAction* keep;
};

class PlaySpeedCommand : public QObject {
  Q_OBJECT
 public:
  PlaySpeedCommand(QObject* parent, ProgramState& program, SoundEngine& engine, TempoBoxView& box,
                   const PlaySpeedItems& items);

  void playStarted();
  // The box shows the document's tempo again, or the one kept.
  void playEnded();
  // Enter in the box, or leaving it, during a play.
  void typedWhilePlaying(const std::string& typed);
  // The tempo shown for a tempo directive heard during the play.
  std::string shownForDirective(int writtenHundredths) const;
  // Writes the kept tempo into the box as the user's own change.
  std::function<void(const std::string&)> keepTempo = [](const std::string&) {};
  // Whether the play records a take. A take is placed and judged on the written tempo, so its
  // play keeps that speed throughout.
  std::function<bool()> recordingTake = [] { return false; };
  // Shows why a tempo typed during such a play was not taken.
  std::function<void(const std::string&)> refused = [](const std::string&) {};

 private:
  void changeSpeed(int percent);
  double writtenHundredthsNow();
  void keep();
  void refreshItems();

  ProgramState& program_;
  SoundEngine& engine_;
  TempoBoxView& box_;
  PlaySpeedItems items_;
  bool playing_ = false;
  bool held_ = false;  // this play records a take
  bool keepWanted_ = false;
  std::string boxAtStart_;
  int lastPercent_ = PlaySpeed::kWritten;  // of the last play, for Keep This Tempo after it
};

}  // namespace swarodi
