#pragma once
// The Play, Pause and Stop buttons with the Loop and Show Play Block boxes, the controls a play
// locks, and the mouse pointer while a compile runs.
namespace swarodi {

enum PlayButton { kPlayButton = 0, kPauseButton = 1, kStopButton = 2 };

class PlayButtonsView {
 public:
  virtual ~PlayButtonsView() = default;
  virtual void showButtonReady(PlayButton button) = 0;
  virtual void showButtonDisabled(PlayButton button) = 0;
  void showPlayButtonReady() { showButtonReady(kPlayButton); }
  // "resume.bmp" while paused, "pause.bmp" otherwise.
  virtual void showPausePicture(bool paused) = 0;
  virtual void lockControlsForPlay() = 0;
  virtual void unlockControlsAfterPlay() = 0;
  virtual void setShowPlayBlockChecked() = 0;
  virtual bool loopChecked() = 0;
  virtual void setBusyPointer(bool busy) = 0;
};

}  // namespace swarodi
