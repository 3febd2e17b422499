#include "app/ui/DrillFollower.h"

#include "sound/BlockTempo.h"
#include "sound/SoundingPlace.h"

namespace swarodi {

DrillFollower::DrillFollower(ProgramState& program, PlayFollower& follower, ThaalamStrip* strip, QLabel* drillLine)
    : program_(program), follower_(follower), strip_(strip), drillLine_(drillLine) {
  follower_.momentHeard = [this](const std::optional<BlockMoment>& moment) { heard(moment); };
}

void DrillFollower::start(const PracticeTrack& track) {
  drill_.emplace(track);
}

DrillProgress DrillFollower::finish(bool playedToEnd) {
  DrillProgress done = std::move(*drill_);
  drill_.reset();
  done.ended(playedToEnd);
  show({});
  return done;
}

void DrillFollower::heard(const std::optional<BlockMoment>& moment) {
  if (!drill_ || !moment) return;
  // The note heard, not the block: a count-in's rests lie before the first pass.
  const std::optional<EditorSelection> note =
      soundingNoteSelection(program_.table, *moment, 0, program_.play.segmentTextOffset);
  if (!note) return;
  const int pass = drill_->passAt(static_cast<size_t>(note->start));
  drill_->heard(pass);
  // As heard: a change of speed during the drill scales the written tempo.
  const double aksharamSeconds =
      blockAksharamSeconds(program_.table, moment->block, program_.settings) * moment->heardScale;
  show(QString::fromStdString(drill_->caption(pass, aksharamSeconds)));
}

void DrillFollower::show(const QString& caption) {
  const bool inStrip = follower_.stripShown() && strip_->setDrillCaption(caption);
  if (!inStrip) strip_->setDrillCaption({});
  const QString outside = inStrip ? QString() : caption;
  if (drillLine_->text() == outside) return;
  drillLine_->setText(outside);
  drillLine_->setVisible(!outside.isEmpty());
}

}  // namespace swarodi
