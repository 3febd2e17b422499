#include "app/ui/PlaySpeedCommand.h"

#include "thaalam/Tempo.h"

namespace swarodi {

PlaySpeedCommand::PlaySpeedCommand(QObject* parent, ProgramState& program, SoundEngine& engine, TempoBoxView& box,
                                   const PlaySpeedItems& items)
    : QObject(parent), program_(program), engine_(engine), box_(box), items_(items) {
  PlaySpeed& speed = program_.play.speed;
  connect(items_.slower, &QAction::triggered, this, [this, &speed] { changeSpeed(speed.requested - PlaySpeed::kStep); });
  connect(items_.faster, &QAction::triggered, this, [this, &speed] { changeSpeed(speed.requested + PlaySpeed::kStep); });
  connect(items_.keep, &QAction::triggered, this, &PlaySpeedCommand::keep);
  refreshItems();
}

void PlaySpeedCommand::playStarted() {
  playing_ = true;
  keepWanted_ = false;
  held_ = recordingTake();
  boxAtStart_ = box_.tempoText();
  program_.play.speed.restart();
  program_.play.speed.adjustable = true;
  refreshItems();
}

void PlaySpeedCommand::playEnded() {
  playing_ = false;
  held_ = false;
  program_.play.speed.adjustable = false;
  const PlaySpeed& speed = program_.play.speed;
  if (speed.changedThisPlay()) {
    lastPercent_ = speed.requested;
    box_.setTempoText(boxAtStart_);
    if (keepWanted_) keep();
  }
  refreshItems();
}

double PlaySpeedCommand::writtenHundredthsNow() {
  // The tempo written where the play is heard now: a directive's, else the box's.
  if (const std::optional<BlockMoment> moment = engine_.soundingMoment();
      moment && moment->block >= 0 && moment->block <= kBlockIndexLast) {
    if (const int16_t units = program_.table.blockTempoUnits[moment->block]; units > 0) return units / 16.0;
  }
  return Tempo::fromText(boxAtStart_).hundredths();
}

void PlaySpeedCommand::changeSpeed(int percent) {
  if (!playing_ || held_) return;
  program_.play.speed.request(percent);
  box_.setTempoText(tempoBoxText(heardHundredths(writtenHundredthsNow(), program_.play.speed.requested)));
  refreshItems();
}

void PlaySpeedCommand::typedWhilePlaying(const std::string& typed) {
  const double written = writtenHundredthsNow();
  if (!playing_ || written <= 0) return;
  const std::optional<int> percent =
      held_ ? std::nullopt : speedForTypedTempo(typed, written, program_.settings.notesPerAksharam);
  if (percent) {
    changeSpeed(*percent);
    return;
  }
  box_.setTempoText(tempoBoxText(heardHundredths(written, program_.play.speed.requested)));
  if (held_) refused("The tempo stays as written while a take is recorded");
}

std::string PlaySpeedCommand::shownForDirective(int writtenHundredths) const {
  return tempoBoxText(heardHundredths(writtenHundredths, program_.play.speed.requested));
}

void PlaySpeedCommand::keep() {
  if (playing_) {
    keepWanted_ = true;  // the box is the play's until it ends
    return;
  }
  if (lastPercent_ == PlaySpeed::kWritten) return;
  keepTempo(tempoBoxText(heardHundredths(Tempo::fromText(box_.tempoText()).hundredths(), lastPercent_)));
  lastPercent_ = PlaySpeed::kWritten;
  refreshItems();
}

void PlaySpeedCommand::refreshItems() {
  items_.slower->setEnabled(playing_ && !held_);
  items_.faster->setEnabled(playing_ && !held_);
  items_.keep->setEnabled(playing_ ? program_.play.speed.requested != PlaySpeed::kWritten
                                   : lastPercent_ != PlaySpeed::kWritten);
}

}  // namespace swarodi
