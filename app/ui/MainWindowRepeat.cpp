// Practice > Repeat After Me in the window: the rounds play as Loop Passage's track does,
// leaving the document, its text and its tempo as they were.
#include "app/ui/MainWindow.h"

namespace swarodi {

void MainWindow::repeatAfterMe() {
  if (playing_ || repeat_->running()) return;
  const bool modifiedBefore = documentModified();
  const std::string box = tempoText();
  repeat_->run(box, loop_->isChecked());
  keepUnchangedAfterPlay(modifiedBefore);
  if (closeAfterPlay_) close();
}

// Each round starts from the piece's tempo: the box is put back after each.
bool MainWindow::playRepeatRound(const std::string& text) {
  preparation_->playGivenText(text);
  return !program_.play.playStopFlag && !closeAfterPlay_;
}

}  // namespace swarodi
