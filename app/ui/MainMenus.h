#pragma once
// The main window's menu bar with its captions and shortcuts. Items of commands this program
// does not offer yet are present and disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "sound/ui/SoundMenus.h"

namespace swarodi {

struct MainMenus {
  MainMenus(QMenuBar* bar, ProgramState& program, PlaybackControl& playback);

  QMenu* file;
  QAction* exit;
  QMenu* lessons;
  QMenu* edit;
  QAction *undo, *copy, *copyAll, *cut, *paste, *del, *selectLine;
  SoundMenus* sound;
  QMenu* scale;
  QAction *naturalScale, *temperedScale;
  QMenu* thaalam;
  QMenu* options;
  QAction *startOfFile, *cursorPoint, *arial, *courier, *bigger, *smaller;
  QMenu* help;
  QAction *swarodiHelp, *about;
};

}  // namespace swarodi
