// Practice > Repeat After Me in the window: the rounds play as Loop Passage's track does,
// leaving the document, its text and its tempo as they were.
#include "app/ui/MainWindow.h"

namespace swarodi {

void MainWindow::repeatAfterMe() {
  if (playing_ || repeat_->running()) return;
  const bool modifiedBefore = documentModified();
  const std::string box = tempoText();
  repeatTempoBox_ = box;
  repeat_->run(box, loop_->isChecked());
  setTempoText(box);
  keepUnchangedAfterPlay(modifiedBefore);
  if (closeAfterPlay_) close();
}

bool MainWindow::playRepeatRound(const std::string& text) {
  playing_ = true;
  follower_->playStarted();
  speed_->playStarted();
  preparation_->playGivenText(text);
  follower_->playEnded();
  playing_ = false;
  // Each round starts from the piece's tempo; a directive of the one before changed the box.
  setTempoText(repeatTempoBox_);
  speed_->playEnded();
  return !program_.play.playStopFlag && !closeAfterPlay_;
}

}  // namespace swarodi
