#include "sound/ui/PlayButtons.h"

namespace swarodi {

namespace {
struct ButtonPictures {
  const char* ready;
  const char* disabled;
  const char* pressed;
};
constexpr std::array<ButtonPictures, 3> kPictures{{
    {"playG.bmp", "playdisg.bmp", "playdng.bmp"},
    {"pause.bmp", "pausedis.bmp", "pausedn.bmp"},
    {"stopg.bmp", "stopdisg.bmp", "stopdng.bmp"},
}};
}  // namespace

PlayButtons::PlayButtons(QWidget* parent) : QObject(parent) {
  for (int k = 0; k < 3; ++k) {
    auto* button = new PictureButton(parent);
    button->setObjectName(QStringLiteral("picPl_%1").arg(k));
    button->showPicture(kPictures[k].disabled);  // start-up: disabled pictures, but enabled
    connect(button, &PictureButton::mouseDown, this, [button, k] { button->showPicture(kPictures[k].pressed); });
    connect(button, &PictureButton::mouseUp, this, [button, k] { button->showPicture(kPictures[k].ready); });
    connect(button, &PictureButton::clicked, this, [this, k] { emit clicked(k); });
    buttons_[k] = button;
  }
}

void PlayButtons::showButtonReady(PlayButton which) {
  buttons_[which]->showPicture(kPictures[which].ready);
  buttons_[which]->setEnabled(true);
}

void PlayButtons::showButtonDisabled(PlayButton which) {
  buttons_[which]->showPicture(kPictures[which].disabled);
  buttons_[which]->setEnabled(false);
}

void PlayButtons::showResumeFace() {
  buttons_[kPauseButton]->showPicture("resume.bmp");
}
void PlayButtons::showPauseFace() {
  buttons_[kPauseButton]->showPicture(kPictures[kPauseButton].ready);
}

}  // namespace swarodi
