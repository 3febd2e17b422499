#pragma once
// The Echo menu command: frmEcho, shown modally with the stored values, and its OK applied to the
// echo settings, the master volume (device and Vol bar) and the menu's caption.
#include <QAction>

#include "program/ProgramState.h"
#include "sound/ui/EchoDialog.h"
#include "sound/ui/SoundMenus.h"

namespace swarodi {

class EchoCommand : public QObject {
  Q_OBJECT
 public:
  EchoCommand(QWidget* window, ProgramState& program, SoundMenus& menus, QAction* echoItem);

  void open();
  EchoDialog* dialog() const { return dialog_; }

 private:
  ProgramState& program_;
  SoundMenus& menus_;
  QAction* echoItem_;
  EchoDialog* dialog_;
};

}  // namespace swarodi
