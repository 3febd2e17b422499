#include "app/ui/EchoCommand.h"

namespace swarodi {

EchoCommand::EchoCommand(QWidget* window, ProgramState& program, SoundMenus& menus, QAction* echoItem)
    : QObject(window), program_(program), menus_(menus), echoItem_(echoItem), dialog_(new EchoDialog(window)) {
  connect(echoItem, &QAction::triggered, this, &EchoCommand::open);
}

void EchoCommand::open() {
  const int32_t countAtOpen = program_.settings.echoCount;
  dialog_->showChoice(echoChoiceOf(program_.settings));
  if (dialog_->exec() != QDialog::Accepted) return;
  int16_t masterVolume = menus_.masterVolume();
  const std::string caption =
      confirmEcho(dialog_->choice(), countAtOpen, program_.settings, program_.user.echoDelayMs, masterVolume);
  echoItem_->setText(QString::fromStdString(caption));
  menus_.showMasterVolume(masterVolume);
}

}  // namespace swarodi
