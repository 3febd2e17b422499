#pragma once
// The Play, Pause and Stop picture buttons with their ready, disabled and pressed pictures.
#include <QObject>
#include <array>

#include "sound/PlayHost.h"
#include "sound/ui/PictureButton.h"

namespace swarodi {

class PlayButtons : public QObject {
  Q_OBJECT
 public:
  explicit PlayButtons(QWidget* parent);

  PictureButton* button(PlayButton which) const { return buttons_[which]; }
  void showButtonReady(PlayButton which);
  void showButtonDisabled(PlayButton which);
  // Pause's face while paused, and back.
  void showResumeFace();
  void showPauseFace();

 signals:
  void clicked(int element);

 private:
  std::array<PictureButton*, 3> buttons_{};
};

}  // namespace swarodi
