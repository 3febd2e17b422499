#include "app/ui/MainMenus.h"

#include "editing/ScoreScripts.h"

namespace swarodi {

namespace {
QMenu* addMenu(QMenuBar* bar, const QString& caption, const QString& name) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QMenu* addSubmenu(QMenu* parent, const QString& caption, const QString& name) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* addItem(QWidget* menu, const QString& caption, const QString& name, const QKeySequence& shortcut = {}) {
  auto* item = new QAction(caption, menu);
  item->setObjectName(name);
  item->setShortcut(shortcut);
  menu->addAction(item);
  return item;
}

QAction* addChecked(QWidget* menu, const QString& caption, const QString& name, bool checked) {
  QAction* item = addItem(menu, caption, name);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}
}  // namespace

MainMenus::MainMenus(QMenuBar* bar, ProgramState& program, SoundEngine& playback) {
  file = addMenu(bar, "&File", "mnuFile");
  newFile = addItem(file, "&New", "mnuNew", QKeySequence("Ctrl+N"));
  open = addItem(file, "&Open", "mnuOpen", QKeySequence("Ctrl+O"));
  save = addItem(file, "&Save", "mnuSave", QKeySequence("Ctrl+S"));
  saveAs = addItem(file, "Save&As", "mnuSaveas");
  file->addSeparator();
  saveWav = addItem(file, "Save &Wav", "mnuSwav");
  exportScore = addItem(file, "Export Score (P&DF)", "mnuExportScore");
  print = addItem(file, "&Print", "mnuPrint", QKeySequence("Ctrl+P"));
  file->addSeparator();  // the recent files go between this separator and the next
  recentFilesEnd = file->addSeparator();
  exit = addItem(file, "E&xit", "mnuExit");

  lessons = addMenu(bar, "&Lessons", "mnuLes");
  const char* lessonCaptions[] = {"&Sarali,Janta,Melsthaayi,Dhaattu", "&Alankaarams", "Geethams (with&out Gamakam)",
                                  "Geethams (wit&h Gamakam)", "&Varnams"};
  for (int i = 0; i < 5; ++i)
    lessonGroups[i] = addItem(lessons, lessonCaptions[i], QStringLiteral("mnuLessons_%1").arg(i));
  lessons->addSeparator();
  newExercise = addItem(lessons, "New &Exercise...", "mnuNewExercise");
  // Under Lessons: the menu bar has no room left for one more title at 800 pixels.
  practice = addSubmenu(lessons, "&Practice", "mnuPractice");
  singAlong = addItem(practice, "&Sing Along", "mnuSingAlong", QKeySequence("F9"));
  playAlong = addItem(practice, "Play &Along", "mnuPlayAlong", QKeySequence("Shift+F9"));
  loopPassage = addItem(practice, "&Loop Passage...", "mnuLoopPassage");
  repeatAfterMe = addItem(practice, "Repeat &After Me", "mnuRepeatAfterMe");
  progress = addItem(practice, "P&rogress...", "mnuProgress");
  practice->addSeparator();
  openTake = addItem(practice, "&Open Take...", "mnuOpenTake");
  saveTake = addItem(practice, "&Save Take...", "mnuSaveTake");
  verdictThresholds = addItem(practice, "Verdict &Thresholds...", "mnuVerdictThresholds");

  edit = addMenu(bar, "&Edit", "mnuEdit");
  undo = addItem(edit, "&Undo  (Ctrl+Z)", "mnuUndo");
  edit->addSeparator();
  copy = addItem(edit, "&Copy", "mnuCopy", QKeySequence("Ctrl+C"));
  copyAll = addItem(edit, "Copy &All", "mnuCopyAll", QKeySequence("Ctrl+A"));
  cut = addItem(edit, "Cu&t ", "mnuCut", QKeySequence("Ctrl+X"));
  paste = addItem(edit, "&Paste", "mnuPaste", QKeySequence("Ctrl+V"));
  del = addItem(edit, "&Delete  (Del)", "mnuDel");
  edit->addSeparator();
  octaveUp = addItem(edit, "Convert to one Octave &Higher", "mnuUP");
  octaveDown = addItem(edit, "Convert to one Octave &Lower", "mnuLower");
  edit->addSeparator();
  selectLine = addItem(edit, "&Select line", "mnuSelline", QKeySequence("F11"));
  edit->addSeparator();
  find = addItem(edit, "&Find", "mnuFind", QKeySequence("Ctrl+F"));
  findAgain = addItem(edit, "Find &Again", "mnuAgain", QKeySequence("F3"));

  sound = new SoundMenus(bar, program.settings, program.user.masterVolume, playback);

  scale = addMenu(bar, "Sca&le(Natural)", "mnuScale");
  naturalScale = addItem(scale, "&Natural", "mnuNatScale");
  temperedScale = addItem(scale, "&EqallyTempered", "mnuEqTmpScale");

  thaalam = addMenu(bar, "&Thaalam (Auto)", "mnuTal");
  thaalamTypes = {addItem(thaalam, "&Auto (Click to Select Thaalam)", "mnuTaltype_0"),
                  addItem(thaalam, "&Manual (Click to Select Instrument)", "mnuTaltype_1"),
                  addItem(thaalam, "&No Thaalam", "mnuTaltype_2")};
  for (QAction* type : thaalamTypes) type->setCheckable(true);

  bracketCheck = addItem(bar, "&Bracket Chk!", "mnuBracket");

  options = addMenu(bar, "&Options", "mnuOptions");
  QMenu* playStart = addSubmenu(options, "&Play Start Point", "mnuPlayStart");
  startOfFile = addChecked(playStart, "Start of &File or Start of Selection", "mnuStFile", true);
  cursorPoint = addChecked(playStart, "&Cursor position or Start of Selection", "mnuCursorPoint", false);
  QMenu* font = addSubmenu(options, "&Font", "mnuFont");
  arial = addChecked(font, "&Arial", "mnuArial", false);
  courier = addChecked(font, "&Courier New", "mnuCour", true);
  bigger = addItem(font, "&Bigger", "mnuBig");
  smaller = addItem(font, "&Smaller", "mnuSmall");
  QMenu* settings = addSubmenu(options, "&Settings", "mnuSettings");
  saveSettings = addChecked(settings, "&Save", "mnuSetSave", true);
  dontSaveSettings = addChecked(settings, "&Don't Save", "mnuSetNoSave", false);
  colourNotation = addChecked(options, "Colour Notation", "mnuColourNotation", true);
  showThaalam = addChecked(options, "Show Thaalam", "mnuShowThaalam", true);
  countIn = addChecked(options, "Count-in", "mnuCountIn", false);
  highDefinitionSound = addChecked(options, "High Definition Sound (44.1 kHz)", "mnuHighDefinition", false);
  calibrateInput = addItem(options, "Calibrate Sound &Input...", "mnuCalibrateInput");
  options->addSeparator();
  playSlower = addItem(options, "Play S&lower", "mnuSlower", QKeySequence("Ctrl+-"));
  playFaster = addItem(options, "Play F&aster", "mnuFaster", QKeySequence("Ctrl++"));
  playFaster->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});  // + without Shift too
  keepTempo = addItem(options, "&Keep This Tempo", "mnuKeepTempo");

  QMenu* gamakam = addMenu(bar, "&Gamakam", "mnuGamakam");
  gamakamTips = addItem(gamakam, "&Tips", "mnuTips");
  QMenu* quickCodes = addSubmenu(gamakam, "&Quick-Codes", "mnuQuickCodes");
  generalQuickCodes = addItem(quickCodes, "&General", "mnuQcgen");
  for (int i = 0; i < 10; ++i)
    swaraQuickCodes[i] = addItem(quickCodes, kQuickCodeCaptions[i], QStringLiteral("mnuQcarr_%1").arg(i));

  echo = addItem(bar, "E&cho(is on)", "mnuEcho");

  view = addMenu(bar, "&View", "mnuView");
  score = addChecked(view, "&Score", "mnuScore", false);
  pitchLane = addChecked(view, "&Pitch Lane", "mnuPitchLane", false);
  QMenu* scripts = addSubmenu(view, "Score &Script", "mnuScoreScript");
  for (size_t i = 0; i < scoreScripts.size(); ++i)
    scoreScripts[i] = addChecked(scripts, QString::fromStdString(scoreScriptCaption(kScoreScripts[i])),
                                 QStringLiteral("mnuScoreScript_%1").arg(i), i == 0);

  help = addMenu(bar, "&Help", "mnuHelp");
  swarodiHelp = addItem(help, "&Swarodi Help", "mnuSwdHelp");
  help->addSeparator();
  about = addItem(help, "&About Swarodi", "mnuAboutNew");
}

}  // namespace swarodi
