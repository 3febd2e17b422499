#pragma once
// The Play, Pause and Stop picture buttons with their ready, disabled and pressed pictures.
#include <QObject>
#include <array>

#include "common/Prompts.h"
#include "sound/PlayHost.h"
#include "sound/ui/PictureButton.h"

namespace swarodi {

class PlayButtons : public QObject {
  Q_OBJECT
 public:
  // A picture file that cannot be read is told once, through prompts.
  PlayButtons(QWidget* parent, Prompts& prompts);

  PictureButton* button(PlayButton which) const { return buttons_[which]; }
  void showButtonReady(PlayButton which);
  void showButtonDisabled(PlayButton which);
  // Pause's face while paused, and back.
  void showResumeFace();
  void showPauseFace();

 signals:
  void clicked(int element);

 private:
  void show(PictureButton* button, const char* fileName);

  std::array<PictureButton*, 3> buttons_{};
  Prompts& prompts_;
  bool toldUnreadable_ = false;
};

}  // namespace swarodi
