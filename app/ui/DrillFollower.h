#pragma once
// A Loop Passage drill while it plays: from what the device's clock says is heard, the pass of
// the practice track, its caption in the thaalam strip (or in the window's drill line when the
// strip is hidden or too narrow for it), and the passes played through, for the practice log.
#include <QLabel>
#include <optional>

#include "app/ui/PlayFollower.h"
#include "editing/DrillProgress.h"
#include "program/ProgramState.h"
#include "thaalam/ui/ThaalamStrip.h"

namespace swarodi {

class DrillFollower {
 public:
  DrillFollower(ProgramState& program, PlayFollower& follower, ThaalamStrip* strip, QLabel* drillLine);

  void start(const PracticeTrack& track);
  // The drill's progress; playedToEnd when the play ended by itself.
  DrillProgress finish(bool playedToEnd);

 private:
  void heard(const std::optional<BlockMoment>& moment);
  void show(const QString& caption);

  ProgramState& program_;
  PlayFollower& follower_;
  ThaalamStrip* strip_;
  QLabel* drillLine_;
  std::optional<DrillProgress> drill_;
};

}  // namespace swarodi
