#include "app/ui/PlayFollower.h"

#include <algorithm>

#include "sound/BlockTempo.h"
#include "sound/SoundingPlace.h"
#include "thaalam/BeatPattern.h"

namespace swarodi {

namespace {
// Well inside the 30 ms the eye allows between what is heard and what is marked.
constexpr int kFollowIntervalMs = 10;
}  // namespace

PlayFollower::PlayFollower(QObject* parent, ProgramState& program, SoundEngine& engine, EditorMarks& marks,
                           ThaalamStrip* strip)
    : QObject(parent), program_(program), engine_(engine), marks_(marks), strip_(strip) {
  timer_.setInterval(kFollowIntervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PlayFollower::follow);
}

bool PlayFollower::stripShown() const {
  return thaalamWanted_ && program_.settings.thaalamMode != ThaalamMode::None;
}

bool PlayFollower::refreshStrip() {
  const PlaySettings& s = program_.settings;
  const int cells = std::clamp<int>(s.beatCycleLength, 0, static_cast<int>(s.beatPattern.size()));
  const std::vector<int32_t> codes(s.beatPattern.begin(), s.beatPattern.begin() + cells);
  if (codes != strip_->beatCodes())
    strip_->setCycle(codes, angaGroups(thaalamStructure(s.thaalamIndex), s.laghuCount, cells));
  const bool changed = stripShown() != stripWasShown_;
  stripWasShown_ = stripShown();
  strip_->setVisible(stripWasShown_);
  if (changed) stripShownChanged(stripWasShown_);
  return changed;
}

void PlayFollower::setThaalamWanted(bool wanted) {
  thaalamWanted_ = wanted;
  refreshStrip();
}

void PlayFollower::playStarted() {
  marks_.clear(EditorMark::RefusedPhrase);
  refreshStrip();
  strip_->setPosition(-1, 0);
  timer_.start();
}

void PlayFollower::playEnded() {
  timer_.stop();
  marks_.clear(EditorMark::SoundingNote);
  soundingNoteMoved(-1);
  strip_->setPosition(-1, 0);
}

void PlayFollower::follow() {
  const std::optional<BlockMoment> moment = engine_.soundingMoment();
  momentHeard(moment);
  std::optional<EditorSelection> note;
  if (moment && program_.play.showPlayBlockChecked)
    note = soundingNoteSelection(program_.table, *moment, program_.compiler.playTextStart,
                                 program_.play.segmentTextOffset);
  if (note)
    marks_.set(EditorMark::SoundingNote, note->start, note->length);
  else
    marks_.clear(EditorMark::SoundingNote);
  soundingNoteMoved(note ? note->start : -1);

  if (!moment || !stripShown()) return;
  const PlaySettings& s = program_.settings;
  // The spacing heard: during a play the settings hold the one rendered ahead.
  const float step = moment->samplesPerAksharam > 0
                         ? moment->samplesPerAksharam
                         : samplesPerAksharam(blockAksharamSeconds(program_.table, moment->block, s), moment->clock);
  const ThaalamPosition at = s.thaalamMode == ThaalamMode::Manual ? manualThaalamPosition(*moment, s.beatCycleLength)
                                                : autoThaalamPosition(*moment, step, s.beatCycleLength);
  strip_->setPosition(at.aksharam, at.avartanam);
}

}  // namespace swarodi
