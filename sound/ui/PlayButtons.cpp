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

PlayButtons::PlayButtons(QWidget* parent, Prompts& prompts) : QObject(parent), prompts_(prompts) {
  for (int k = 0; k < 3; ++k) {
    auto* button = new PictureButton(parent);
    button->setObjectName(QStringLiteral("picPl_%1").arg(k));
    show(button, kPictures[k].disabled);  // start-up: disabled pictures, but enabled
    connect(button, &PictureButton::mouseDown, this, [this, button, k] { show(button, kPictures[k].pressed); });
    connect(button, &PictureButton::mouseUp, this, [this, button, k] { show(button, kPictures[k].ready); });
    connect(button, &PictureButton::clicked, this, [this, k] { emit clicked(k); });
    buttons_[k] = button;
  }
}

void PlayButtons::show(PictureButton* button, const char* fileName) {
  if (button->showPicture(QString::fromLatin1(fileName)) || toldUnreadable_) return;
  toldUnreadable_ = true;
  prompts_.message(std::string("Picture file ") + fileName + " cannot be read: the play buttons are drawn instead");
}

void PlayButtons::showButtonReady(PlayButton which) {
  show(buttons_[which], kPictures[which].ready);
  buttons_[which]->setEnabled(true);
}

void PlayButtons::showButtonDisabled(PlayButton which) {
  show(buttons_[which], kPictures[which].disabled);
  buttons_[which]->setEnabled(false);
}

void PlayButtons::showResumeFace() {
  show(buttons_[kPauseButton], "resume.bmp");
}
void PlayButtons::showPauseFace() {
  show(buttons_[kPauseButton], kPictures[kPauseButton].ready);
}

}  // namespace swarodi
