#pragma once
// The main window's menu bar with its captions and shortcuts. Items of commands this program
// does not offer yet are present and disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <memory>

#include "program/ProgramState.h"
#include "sound/ui/SoundMenus.h"

namespace swarodi {

struct MainMenus {
  MainMenus(QMenuBar* bar, ProgramState& program, SoundEngine& playback);

  QMenu* file;
  QAction *newFile, *open, *save, *saveAs;
  QAction* saveWav;
  QAction* recentFilesEnd;  // the separator above Exit; the recent files go just before it
  QAction* exit;
  QMenu* lessons;
  QMenu* edit;
  QAction *undo, *copy, *copyAll, *cut, *paste, *del, *selectLine;
  SoundMenus* sound;
  QMenu* scale;
  QAction *naturalScale, *temperedScale;
  QMenu* thaalam;
  std::array<QAction*, 3> thaalamTypes;  // mnuTaltype: Auto, Manual, No Thaalam
  QMenu* options;
  QAction *startOfFile, *cursorPoint, *arial, *courier, *bigger, *smaller;
  QAction *saveSettings, *dontSaveSettings;
  QAction *colourNotation, *showThaalam;
  QAction* echo;
  QMenu* help;
  QAction *swarodiHelp, *about;
};

}  // namespace swarodi
