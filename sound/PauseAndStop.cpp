#include "sound/PauseAndStop.h"

namespace swarodi {

void PauseAndStop::pauseClicked() {
  if (playPaused == 1) {
    device_.wave.restart();
    window_.showPausePicture(false);
    playPaused = 0;
  } else {
    device_.wave.pause();
    window_.showPausePicture(true);
    playPaused = 1;
  }
}

void PauseAndStop::stopClicked() {
  device_.wave.unprepareHeader(device_.waveHeader);
  device_.stopAndClose();
  device_.closeMidi();
  window_.focusEditor();
  compiler_.stopRequested = 1;
  window_.showButtonReady(kPlayButton);
  window_.showPausePicture(false);
  playPaused = 0;
  window_.showButtonDisabled(kPauseButton);
  window_.unlockControlsAfterPlay();
  window_.setBusyPointer(false);
  if (driver_.showPlayBlock == 1) window_.selectEditorText(driver_.rememberedSelStart, driver_.rememberedSelLength);
  if (play_.playStartAtCursor == 1) window_.selectEditorText(driver_.rememberedSelStart, play_.savedSelLength);
  window_.setTempoBoxVisible(true);
}

}  // namespace swarodi
