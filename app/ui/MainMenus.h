#pragma once
// The main window's menu bar with its captions and shortcuts.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <memory>

#include "program/ProgramState.h"
#include "sound/ui/SoundMenus.h"

namespace swarodi {

// The captions of the quick-code items and buttons, Ri1 .. Ni2.
inline constexpr const char* kQuickCodeCaptions[] = {"Ri1", "Ri2", "Ga1", "Ga2", "Ma1", "Ma2", "Da1", "Da2", "Ni1", "Ni2"};

struct MainMenus {
  MainMenus(QMenuBar* bar, ProgramState& program, SoundEngine& playback);

  QMenu* file;
  QAction *newFile, *open, *save, *saveAs;
  QAction* saveWav;
  QAction* exportScore;  // File > Export Score (PDF)
  QAction* print;        // File > Print: the score
  QAction* recentFilesEnd;  // the separator above Exit; the recent files go just before it
  QAction* exit;
  QMenu* lessons;
  std::array<QAction*, 5> lessonGroups;  // mnuLessons 0..4
  QAction* newExercise;
  QMenu* practice;
  QAction* loopPassage;
  QAction* repeatAfterMe;
  QAction* progress;
  QAction *openTake, *saveTake, *verdictThresholds;  // a take's verdicts
  QMenu* edit;
  QAction *undo, *copy, *copyAll, *cut, *paste, *del, *selectLine;
  QAction *octaveUp, *octaveDown, *find, *findAgain;
  SoundMenus* sound;
  QMenu* scale;
  QAction *naturalScale, *temperedScale;
  QMenu* thaalam;
  std::array<QAction*, 3> thaalamTypes;  // mnuTaltype: Auto, Manual, No Thaalam
  QAction* bracketCheck;
  QMenu* options;
  QAction *startOfFile, *cursorPoint, *arial, *courier, *bigger, *smaller;
  QAction *saveSettings, *dontSaveSettings;
  QAction *colourNotation, *showThaalam, *countIn;
  QAction* highDefinitionSound;
  QAction *playSlower, *playFaster, *keepTempo;  // the speed while playing, and keeping it
  QAction *gamakamTips, *generalQuickCodes;
  std::array<QAction*, 10> swaraQuickCodes;  // mnuQcarr: Ri1 .. Ni2
  QAction* echo;
  QMenu* help;
  QAction *swarodiHelp, *about;
  QMenu* view;
  QAction* score;  // View > Score: the score pane
  std::array<QAction*, 6> scoreScripts;  // View > Score Script, in the order of kScoreScripts
  QAction *singAlong, *playAlong;  // Practice: the take, with or without the melody sounding
  QAction* pitchLane;              // View > Pitch Lane: under the editor
  QAction* calibrateInput;         // Options > Calibrate Sound Input
};

}  // namespace swarodi
