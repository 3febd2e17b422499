#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTextCursor>
#include <algorithm>

#include "app/MainWindowLayout.h"
#include "common/NumericText.h"
#include "common/ProgramFolders.h"
#include "common/ui/QtPrompts.h"
#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"
#include "documents/SettingsFile.h"
#include "editing/LessonLoading.h"
#include "editing/ui/HelpPage.h"
#include "notation/InstrumentSegments.h"
#include "notation/NoteCount.h"

namespace swarodi {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kCyan(192, 255, 255);

void fillBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

template <typename Widget>
Widget* placed(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  placeTwips(widget, designedPlace(name.toStdString()));
  return widget;
}

// A disabled menu still lets its items' shortcuts fire, so locking disables the items too and
// unlocking gives back only what the lock took.
void setMenuEnabled(QMenu* menu, bool enabled) {
  static const char* const kLocked = "lockedForPlay";
  menu->menuAction()->setEnabled(enabled);
  menu->setEnabled(enabled);
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr) {
      setMenuEnabled(action->menu(), enabled);
    } else if (!enabled && action->isEnabled()) {
      action->setProperty(kLocked, true);
      action->setEnabled(false);
    } else if (enabled && action->property(kLocked).toBool()) {
      action->setProperty(kLocked, false);
      action->setEnabled(true);
    }
  }
}

const char* const kSwaraCaptions[] = {"mA", "pA", "dA", "nI", "sa", "ri", "ga", "ma",
                                      "pa", "da", "ni", "Sa", "Ri", "Ga", "Ma", "Pa"};
const char* const kSymbolCaptions[] = {"-", "(", ")", "/", "\\", "<", ">", "*", "|"};
const char* const kDurationCaptions[] = {";", ",", "."};

// Where the file dialogs start: the user's documents, or home when there is no such folder.
std::string documentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return toFileSystemText(folder);
}

constexpr const char* kTemporarySruthiFile = "srtemp.wav";
}  // namespace

MainWindow::MainWindow(Prompts* prompts, const PlaybackFactory& makePlayback) {
  if (prompts == nullptr) ownPrompts_ = std::make_unique<QtPrompts>(this);
  prompts_ = prompts != nullptr ? prompts : ownPrompts_.get();
  const PlaybackWiring wiring{program_, *this, *this, *prompts_, pump_};
  playback_ = makePlayback ? makePlayback(wiring) : makeDevicePlayback(wiring);

  setObjectName("frmParse");
  setWindowTitle(std::string(kProgramTitle));
  client_ = new QWidget(this);
  client_->setObjectName("frmParseClient");
  fillBackground(client_, kNavy);
  setCentralWidget(client_);
  // The designed boxes are small; captions fit them in Arial's metrics at eight points.
  QFont base("Arial");
  base.setPointSizeF(8);
  setFont(base);
  client_->setStyleSheet(
      "QPushButton { padding: 0px; } QCheckBox { spacing: 2px; background-color: palette(window); }");

  menus_ = std::make_unique<MainMenus>(menuBar(), program_, *playback_);
  // Narrow items, so that every title fits an 800-pixel window.
  menuBar()->setStyleSheet("QMenuBar { spacing: 1px; } QMenuBar::item { padding: 2px 4px; }");
  buildControls();
  buildSidePanel();
  buildAboutPanel();
  // The style sheet keeps a parent's font from reaching the controls inside the panels.
  for (QWidget* control : client_->findChildren<QWidget*>())
    if (!control->testAttribute(Qt::WA_SetFont)) control->setFont(base);
  connectMenus();
  documents_ = std::make_unique<DocumentCommands>(program_, *this, *prompts_, documentsFolder());
  saveWav_ = std::make_unique<SaveWavCommand>(program_, *this, *prompts_, documentsFolder());
  connectFileMenu();
  connectLessons();

  preparation_ =
      std::make_unique<PlayPreparation>(program_.play, program_.compiler, program_.melam, program_.frequencies,
                                        program_.settings, program_.table, *this, *prompts_, pump_);
  preparation_->startPlayback = [this] { playback_->startPlayback(); };

  client_->installEventFilter(this);
  qApp->installEventFilter(this);
  bufferAllocResult_ = playback_->startUp();
  if (bufferAllocResult_ == 1)
    applyStartupSettings();
  else  // the start-up ends here; the window stays open with what it has
    prompts_->message("Unable to allocate memory; Err " + std::to_string(bufferAllocResult_), "SWARODI");
  resize(toPixels(this, 9240), toPixels(this, 6330));
  const TwipSize smallest = minimumClientSize();
  setMinimumSize(toPixels(this, smallest.width), toPixels(this, smallest.height) + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
}

void MainWindow::buildControls() {
  playButtons_ = new PlayButtons(client_);
  for (int k = 0; k < 3; ++k) {
    PictureButton* button = playButtons_->button(static_cast<PlayButton>(k));
    placeTwips(button, designedPlace(button->objectName().toStdString()));
  }
  TwipRect middle = designedPlace("picPl_1");
  middle.left = centredMiddleButtonLeft(designedPlace("picPl_0"), middle, designedPlace("picPl_2"));
  placeTwips(playButtons_->button(kPauseButton), middle);
  connect(playButtons_, &PlayButtons::clicked, this, [this](int element) {
    if (element == kPlayButton) playClicked();
    if (element == kPauseButton) pauseClicked();
    if (element == kStopButton) stopClicked();
  });

  // No-break spaces keep "( X  .01 sec)" together on the second line.
  auto* tempoLabel =
      placed(new QLabel(QString::fromUtf8(" Set Tempo  (\u00A0X\u00A0\u00A0.01\u00A0sec)"), client_), "Label1");
  tempoLabel->setFrameShape(QFrame::Box);
  tempoLabel->setWordWrap(true);
  QFont tiny = tempoLabel->font();
  tiny.setPointSizeF(7);
  tempoLabel->setFont(tiny);
  fillBackground(tempoLabel, kCyan);
  tempo_ = placed(new QLineEdit(client_), "txtTempo");
  fillBackground(tempo_, kCyan);
  connect(tempo_, &QLineEdit::textChanged, this, &MainWindow::tempoTextChanged);
  connect(tempo_, &QLineEdit::returnPressed, this, &MainWindow::focusEditor);
  tempo_->installEventFilter(this);

  auto* countButton = placed(new QPushButton("&Note Count", client_), "cmdAksh");
  connect(countButton, &QPushButton::clicked, this, &MainWindow::countNotesClicked);
  noteCount_ = placed(new QLabel(client_), "lblAksh");
  noteCount_->setFrameShape(QFrame::Box);
  fillBackground(noteCount_, palette().color(QPalette::Window));

  showPlayBlock_ = placed(new QCheckBox("Show Play Blk", client_), "chkHilite");
  fillBackground(showPlayBlock_, palette().color(QPalette::Window));
  connect(showPlayBlock_, &QCheckBox::toggled, this, [this](bool checked) {
    program_.play.showPlayBlockChecked = checked ? 1 : 0;
    if (isVisible()) focusEditor();
  });
  loop_ = placed(new QCheckBox("Loop", client_), "chkLoop");
  fillBackground(loop_, palette().color(QPalette::Window));
  connect(loop_, &QCheckBox::toggled, this, [this](bool checked) { program_.play.loopChecked = checked ? 1 : 0; });
  sruthiAdjust_ = placed(new QLabel(client_), "lblTemp");
  QPalette light = sruthiAdjust_->palette();
  light.setColor(QPalette::WindowText, Qt::white);
  sruthiAdjust_->setPalette(light);

  editor_ = placed(new QPlainTextEdit(client_), "txtComp");
  QFont editorFont("Courier New");
  editorFont.setPointSizeF(9);
  editorFont.setBold(true);
  editor_->setFont(editorFont);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette editorPalette = editor_->palette();  // the selection stays visible without focus
  editorPalette.setColor(QPalette::Inactive, QPalette::Highlight,
                         editorPalette.color(QPalette::Active, QPalette::Highlight));
  editorPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         editorPalette.color(QPalette::Active, QPalette::HighlightedText));
  editor_->setPalette(editorPalette);
  commands_ = std::make_unique<EditorCommands>(editor_);
  connect(editor_, &QPlainTextEdit::textChanged, this, &MainWindow::editorTextChanged);
  editor_->installEventFilter(this);
  editor_->viewport()->installEventFilter(this);

  for (int i = 3; i <= 18; ++i) {
    const QString caption = kSwaraCaptions[i - 3];
    auto* button = placed(new QPushButton(caption, client_), QStringLiteral("cmdSwar_%1").arg(i));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, caption] { commands_->insertSwara(caption); });
  }
  for (int i = 0; i <= 8; ++i) {
    const QString caption = kSymbolCaptions[i];
    auto* button = placed(new QPushButton(caption, client_), QStringLiteral("cmdSymb_%1").arg(i));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, caption] { commands_->insertSymbol(caption); });
  }
  for (int i = 0; i <= 2; ++i) {
    const QString caption = kDurationCaptions[i];
    auto* button = placed(new QPushButton(caption, client_), QStringLiteral("cmdDur_%1").arg(i));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, caption] { commands_->insertSymbol(caption); });
  }

  melamPanel_ = new MelamPanel(client_, program_.melam);
  placeTwips(melamPanel_->frame(), designedPlace("fraSelect"));
  fillBackground(melamPanel_->frame(), palette().color(QPalette::Window));
  placeTwips(melamPanel_->list(), designedPlace("lstMelam"));
  connect(melamPanel_, &MelamPanel::compiledTextStale, this, [this] { markStale(); });
  connect(melamPanel_, &MelamPanel::documentChanged, this, [this] { program_.document.documentModified = 1; });
  connect(melamPanel_, &MelamPanel::editorFocusWanted, this, &MainWindow::focusEditor);

  lessons_ = new LessonsPanel(client_);
  placeTwips(lessons_, designedPlace("fraLessons"));
  fillBackground(lessons_, palette().color(QPalette::Window));

  saveNotice_ = placed(new QFrame(client_), "picMsg");
  saveNotice_->setFrameShape(QFrame::Box);
  fillBackground(saveNotice_, kCyan);
  saveNoticeText_ = new QLabel(saveNotice_);
  saveNoticeText_->setObjectName("picMsgText");
  saveNoticeText_->setGeometry(saveNotice_->rect());
  saveNotice_->hide();
}

void MainWindow::buildSidePanel() {
  sidePanel_ = placed(new QFrame(client_), "Frame1");
  fillBackground(sidePanel_, kNavy);
  QPalette light = sidePanel_->palette();
  light.setColor(QPalette::WindowText, Qt::white);
  auto* caption = new QLabel("Gamakam       Codes", sidePanel_);
  caption->setWordWrap(true);
  caption->setAlignment(Qt::AlignCenter);
  caption->setPalette(light);
  QFont tiny = caption->font();
  tiny.setPointSizeF(7);
  caption->setFont(tiny);
  placeTwips(caption, {0, 30, 765, 360});
  // The quick-code buttons open the gamakam viewer, which this program does not have yet.
  auto* general = new QPushButton("General", sidePanel_);
  general->setObjectName("cmdQcgen");
  general->setEnabled(false);
  placeTwips(general, {60, 390, 705, 240});
  const char* codes[] = {"Ri1", "Ri2", "Ga1", "Ga2", "Ma1", "Ma2", "Da1", "Da2", "Ni1", "Ni2"};
  for (int i = 0; i < 10; ++i) {
    auto* button = new QPushButton(codes[i], sidePanel_);
    button->setObjectName(QStringLiteral("cmdQcarr_%1").arg(i));
    button->setEnabled(false);
    placeTwips(button, {60, 630 + 240 * i, 705, 240});
  }
  volumeLabel_ = new QLabel("Vol", sidePanel_);
  volumeLabel_->setObjectName("lblVol");
  volumeLabel_->setAlignment(Qt::AlignCenter);
  volumeLabel_->setPalette(light);
  placeTwips(volumeLabel_, {60, 3090, 705, 240});
  volumeBar_ = new QScrollBar(Qt::Vertical, sidePanel_);
  volumeBar_->setObjectName("scrVol");
  menus_->sound->attachVolumeBar(volumeBar_);
}

void MainWindow::buildAboutPanel() {
  about_ = new QFrame(client_);
  about_->setObjectName("picAbout");
  about_->setFrameShape(QFrame::Box);
  fillBackground(about_, kCyan);
  auto* text = new QLabel("Swarodi\n\nCarnatic music notation editor and player\n\nVersion 2.0", about_);
  text->setAlignment(Qt::AlignCenter);
  QFont big = text->font();
  big.setPointSizeF(11);
  text->setFont(big);
  placeTwips(text, {200, 600, 5800, 3000});
  auto* ok = new QPushButton("&OK", about_);
  ok->setObjectName("cmdAboutOk");
  placeTwips(ok, {6200 - 30 - 900, 30, 900, 360});
  connect(ok, &QPushButton::clicked, this, [this] {
    about_->hide();
    focusEditor();
  });
  about_->hide();
}

void MainWindow::connectMenus() {
  MainMenus& m = *menus_;
  connect(m.exit, &QAction::triggered, this, &QWidget::close);
  connect(m.undo, &QAction::triggered, this, [this] { commands_->undo(); });
  connect(m.copy, &QAction::triggered, this, [this] { commands_->copy(); });
  connect(m.copyAll, &QAction::triggered, this, [this] { commands_->copyAll(); });
  connect(m.cut, &QAction::triggered, this, [this] { commands_->cut(); });
  connect(m.paste, &QAction::triggered, this, [this] { commands_->paste(); });
  connect(m.del, &QAction::triggered, this, [this] { commands_->deleteSelection(); });
  connect(m.selectLine, &QAction::triggered, this, [this] { commands_->selectLine(); });
  connect(m.sound, &SoundMenus::compiledTextStale, this, [this] { markStale(); });
  connect(m.sound, &SoundMenus::sruthiAdjustLabelChanged, sruthiAdjust_, &QLabel::setText);
  connect(m.naturalScale, &QAction::triggered, this, [this] {
    markStale();
    buildNaturalScale(program_.frequencies);
    menus_->scale->setTitle("Scale(Natural)");
  });
  connect(m.temperedScale, &QAction::triggered, this, [this] {
    markStale();
    buildTemperedScale(program_.frequencies);
    menus_->scale->setTitle("Scale(Eq.Temp)");
  });
  connect(m.startOfFile, &QAction::triggered, this, [this] { choosePlayStart(false); });
  connect(m.cursorPoint, &QAction::triggered, this, [this] { choosePlayStart(true); });
  connect(m.arial, &QAction::triggered, this, [this] { chooseFont(false); });
  connect(m.courier, &QAction::triggered, this, [this] { chooseFont(true); });
  connect(m.bigger, &QAction::triggered, this, [this] {
    if (const double size = commands_->bigger(); size > 0) program_.user.editorFontSize = static_cast<float>(size);
  });
  connect(m.smaller, &QAction::triggered, this, [this] {
    if (const double size = commands_->smaller(); size > 0) program_.user.editorFontSize = static_cast<float>(size);
  });
  connect(m.saveSettings, &QAction::triggered, this, [this] { chooseSaveSettings(true); });
  connect(m.dontSaveSettings, &QAction::triggered, this, [this] { chooseSaveSettings(false); });
  connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::connectFileMenu() {
  MainMenus& m = *menus_;
  recentFiles_ = new RecentFilesMenu(m.file, m.recentFilesEnd);
  connect(recentFiles_, &RecentFilesMenu::chosen, this,
          [this](int index) { documents_->openRecentFile(static_cast<size_t>(index)); });
  connect(m.file, &QMenu::aboutToShow, this, [this] { documents_->fileMenuOpened(); });
  connect(m.newFile, &QAction::triggered, this, [this] { documents_->newDocument(); });
  connect(m.open, &QAction::triggered, this, [this] { documents_->open(); });
  connect(m.save, &QAction::triggered, this, [this] { documents_->save(); });
  connect(m.saveAs, &QAction::triggered, this, [this] { documents_->saveAs(); });
  connect(m.saveWav, &QAction::triggered, this, [this] { saveWav_->run(); });
}

void MainWindow::connectLessons() {
  for (int group = 0; group < kLessonGroupCount; ++group)
    connect(menus_->lessonGroups[group], &QAction::triggered, lessons_,
            [this, group] { lessons_->showLessonGroup(group); });
  connect(lessons_, &LessonsPanel::lessonClicked, this, &MainWindow::lessonClicked);
  connect(lessons_, &LessonsPanel::webSiteClicked, this,
          [this] { openHelpPage(this, programDataFolder() / kLessonsHelpPage, *prompts_); });
}

void MainWindow::lessonClicked(int group, int row) {
  const LessonClickOutcome outcome =
      loadLessonOfRow(*documents_, program_.document, *this, programDataFolder() / kLessonFolderName, group, row);
  lessons_->hide();
  if (outcome != LessonClickOutcome::Cancelled) focusEditor();
}

void MainWindow::chooseFont(bool courier) {
  if (courier)
    commands_->useCourier();
  else
    commands_->useArial();
  menus_->courier->setChecked(courier);
  menus_->arial->setChecked(!courier);
  program_.user.useCourierFont = courier ? 1 : 0;
}

void MainWindow::choosePlayStart(bool atCursor) {
  menus_->cursorPoint->setChecked(atCursor);
  menus_->startOfFile->setChecked(!atCursor);
  program_.play.playStartAtCursor = atCursor ? 1 : 0;
}

void MainWindow::chooseSaveSettings(bool save) {
  menus_->saveSettings->setChecked(save);
  menus_->dontSaveSettings->setChecked(!save);
  program_.user.saveSettingsOnExit = save ? 1 : 0;
}

void MainWindow::showThaalamMenu(int checkedItem, const QString& caption) {
  for (int i = 0; i < static_cast<int>(menus_->thaalamTypes.size()); ++i)
    menus_->thaalamTypes[i]->setChecked(i == checkedItem);
  menus_->thaalam->setTitle(caption);
}

void MainWindow::applyStartupSettings() {
  program_.document.currentFilePath = kUntitledPath;
  tempo_->setText("32");
  const StartupChoices choices = startupChoices(readSettingsFile(settingsFilePath()));
  applyStartupChoices(choices, program_);
  showStartupChoices(choices);
  melamPanel_->readSwaraOptions(program_.melam);
  menus_->sound->showMasterVolume(program_.user.masterVolume);
  if (!playback_->volumeControlAvailable()) volumeLabel_->hide();
  program_.document.documentModified = 0;
}

void MainWindow::showStartupChoices(const StartupChoices& c) {
  SoundMenus& sound = *menus_->sound;
  chooseSaveSettings(c.saveSettingsOnExit);
  if (c.instrumentMenuItem) sound.chooseInstrumentItem(*c.instrumentMenuItem);
  sound.chooseSruthiItem(c.sruthiMenuItem);
  if (c.thaalamMenuItem) showThaalamMenu(*c.thaalamMenuItem, fromWindows1252(c.thaalamCaption));
  if (c.sruthiVolumeItem) sound.chooseSruthiVolumeItem(*c.sruthiVolumeItem);
  chooseFont(c.useCourierFont);
  QFont font = editor_->font();
  font.setPointSizeF(c.editorFontSize);
  editor_->setFont(font);
  if (c.checkShowPlayBlock) showPlayBlock_->setChecked(true);
  if (c.checkLoop) loop_->setChecked(true);
  menus_->echo->setText(fromWindows1252(c.echoCaption));
  if (c.chooseCursorPlayStart) choosePlayStart(true);
  showRecentFiles(program_.document.recentFiles.captions());
}

int MainWindow::start(const std::string& commandLine, const std::string& startFolder) {
  const int startMode = documents_->startFromCommandLine(commandLine, startFolder);
  if (startMode == 2) lessons_->showLessonGroup(0);
  if (program_.play.playStopFlag == 0) focusEditor();
  return startMode;
}

void MainWindow::shutDown() {
  program_.play.playStopFlag = 1;
  program_.compiler.stopRequested = 1;
  playback_->shutDown();
  // Settings that were never read must not overwrite the stored ones.
  if (bufferAllocResult_ != 1) return;
  if (writeSettingsAtShutdown(settingsFilePath(), program_, *prompts_) == SettingsWriteOutcome::Failed) return;
  std::error_code ignored;
  std::filesystem::remove(userCacheFolder() / kTemporarySruthiFile, ignored);
}

void MainWindow::placeOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect work = screen->availableGeometry();
  const PixelSize size = startupWindowSize(work.right() + 1, work.bottom() + 1);
  resize(size.width, size.height);
  const QRect whole = screen->geometry();
  move((whole.width() - size.width) / 2, std::max(0, (whole.height() - size.height) / 2 - 16));
}

void MainWindow::applyResizeRule() {
  const ResizedPlaces places = resizedPlaces(toTwips(this, client_->width()), toTwips(this, client_->height()));
  placeTwips(melamPanel_->frame(), places.fraSelect);
  placeTwips(editor_, places.txtComp);
  placeTwips(sidePanel_, places.Frame1);
  placeTwips(melamPanel_->list(), places.lstMelam);
  placeTwips(volumeBar_, {240, kVolumeBarTop, 375, std::max(0, places.Frame1.height - kVolumeBarTop - 120)});
}

// ---- Play, Pause, Stop ----

void MainWindow::playClicked() {
  if (playing_) {  // a second Play during a play ends the running one
    stopClicked();
    return;
  }
  playing_ = true;
  preparation_->beginPlay();
  playing_ = false;
  if (closeAfterPlay_) close();
}

void MainWindow::pauseClicked() {
  playback_->pauseClicked();
}

void MainWindow::stopClicked() {
  playback_->stopClicked();
}

// ---- Editor, tempo box, note count ----

void MainWindow::editorTextChanged() {
  showButtonReady(kPlayButton);
  markStale();
  program_.document.documentModified = 1;
  noteCount_->clear();
}

void MainWindow::tempoTextChanged() {
  markStale();
  program_.document.documentModified = 1;
  const double value = numericValue(toWindows1252(tempo_->text()));
  if (value > 100) {
    tempo_->setText("100");  // runs this handling again
    return;
  }
  if (value < 1) {
    tempo_->setText("1");
    tempo_->selectAll();  // the next digit typed replaces it
    return;
  }
  program_.compiler.tempoUnits = clampToInt16(roundHalfEven(16 * value));
  program_.settings.samplesPerAksharam = samplesPerAksharamFor(
      toWindows1252(tempo_->text()), program_.settings.notesPerAksharam, program_.settings.sampleRate);
}

void MainWindow::countNotesClicked() {
  std::string text = editorText().substr(selectionStart(), selectionLength());
  if (text.empty()) text = editorText();
  if (!text.empty()) {
    program_.document.documentTempo = clampToInt16(roundHalfEven(numericValue(tempoText())));
    const NoteCountResult count = countNotes(text, program_.document.documentTempo);
    noteCount_->setText(fromWindows1252(count.label));
    program_.document.playDuration = count.playDuration;
  }
  focusEditor();
}

void MainWindow::middleButtonPressed() {
  if (editor_->textCursor().hasSelection()) {
    playClicked();
  } else {
    focusEditor();
    commands_->selectLine();
  }
}

void MainWindow::showAbout() {
  const QRect editor = editor_->geometry();
  const int width = toPixels(this, 6200);
  about_->setGeometry(editor.left() + (editor.width() - width) / 2, editor.top() + toPixels(this, 120), width,
                      toPixels(this, 4200));
  about_->show();
  about_->raise();
}

// ---- Keys and mouse ----

bool MainWindow::isMenuShortcut(QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (QAction* action : {menus_->copy, menus_->copyAll, menus_->cut, menus_->paste, menus_->selectLine})
    if (action->isEnabled() && action->shortcut() == pressed) return true;
  return false;
}

bool MainWindow::handleWindowKey(QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  const bool alt = modifiers == Qt::AltModifier;
  const int pressed = key->key();
  if (pressed == Qt::Key_F1) {
    prompts_->message("Help is not available yet.");
  } else if (pressed == Qt::Key_Escape || (alt && pressed == Qt::Key_S)) {
    melamPanel_->list()->hide();
    stopClicked();
  } else if (pressed == Qt::Key_F12 || (alt && pressed == Qt::Key_P)) {
    // The play loop processes events; run inside this key's handling, it would let the key
    // travel on to the parents and act again once the play ends.
    if (pressed == Qt::Key_P || playButtons_->button(kPlayButton)->isEnabled())
      QMetaObject::invokeMethod(this, &MainWindow::playClicked, Qt::QueuedConnection);
  } else if (alt && pressed == Qt::Key_U) {
    pauseClicked();
  } else {
    return false;  // on to the focused control unchanged
  }
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget->window() != this) break;
      // A key a control ignores travels on to its parents as the same event; act on it once.
      auto* key = static_cast<QKeyEvent*>(event);
      const WindowKey seen{event, key->key(), key->timestamp()};
      if (seen == lastWindowKey_) break;
      lastWindowKey_ = seen;
      if (watched == editor_) {
        noteCount_->clear();
        if (key->key() >= Qt::Key_Left && key->key() <= Qt::Key_Down) markStale();
      }
      return handleWindowKey(key);
    }
    case QEvent::ShortcutOverride:
      // The menu's shortcuts act before the editor sees the keys.
      if (watched == editor_ && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == editor_->viewport()) {
        noteCount_->clear();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
          middleButtonPressed();
          return true;
        }
      }
      break;
    case QEvent::MouseButtonRelease:
      if (watched == editor_->viewport()) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) return true;  // no X11 paste
        about_->hide();
        melamPanel_->list()->hide();
      } else if (watched == tempo_) {
        tempo_->selectAll();
      }
      break;
    case QEvent::Resize:
      if (watched == client_) applyResizeRule();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (playing_) {  // the play's loops are still on the stack: end them first, then close
    closeAfterPlay_ = true;
    stopClicked();
    event->ignore();
    return;
  }
  if (!documents_->closeRequested()) {
    event->ignore();
    return;
  }
  shutDown();
  event->accept();
}

// ---- Host ----

std::string MainWindow::tempoText() {
  return toWindows1252(tempo_->text());
}
void MainWindow::setTempoText(const std::string& text) {
  tempo_->setText(fromWindows1252(text));
}
void MainWindow::setTempoBoxVisible(bool visible) {
  tempo_->setVisible(visible);
}
void MainWindow::setMelamLabel(const std::string& caption) {
  melamPanel_->setLabelCaption(fromWindows1252(caption));
}

void MainWindow::selectEditorText(int editorPos, int length) {
  const int end = editor_->document()->characterCount() - 1;
  const int start = std::clamp(editorPos, 0, end);
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

void MainWindow::setBusyPointer(bool busy) {
  if (busy == busyPointer_) return;
  busyPointer_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

std::string MainWindow::editorText() {
  // The plain-text view turns no-break spaces into blanks; the raw text keeps every character.
  QString text = editor_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  return toWindows1252(text);
}
int MainWindow::selectionStart() {
  return editor_->textCursor().selectionStart();
}
int MainWindow::selectionLength() {
  const QTextCursor cursor = editor_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void MainWindow::setEditorText(const std::string& text) {
  // Only the changed middle is replaced, so the editor keeps its scroll place and its undo.
  const std::string old = editorText();
  if (old == text) return;
  size_t prefix = 0;
  while (prefix < old.size() && prefix < text.size() && old[prefix] == text[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < text.size() - prefix &&
         old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
    ++suffix;
  QTextCursor cursor(editor_->document());
  cursor.setPosition(static_cast<int>(prefix));
  cursor.setPosition(static_cast<int>(old.size() - suffix), QTextCursor::KeepAnchor);
  cursor.insertText(fromWindows1252(text.substr(prefix, text.size() - prefix - suffix)));
}

void MainWindow::focusEditor() {
  editor_->setFocus();
}
void MainWindow::setShowPlayBlockChecked() {
  showPlayBlock_->setChecked(true);
}
bool MainWindow::loopChecked() {
  return loop_->isChecked();
}
void MainWindow::showButtonReady(PlayButton button) {
  playButtons_->showButtonReady(button);
}
void MainWindow::showButtonDisabled(PlayButton button) {
  playButtons_->showButtonDisabled(button);
}

void MainWindow::lockControlsForPlay() {
  melamPanel_->selectButton()->setEnabled(false);
  lessons_->setEnabled(false);  // a lesson loaded mid-play would replace the text being played
  tempo_->setEnabled(false);
  for (QMenu* menu : {menus_->file, menus_->lessons, menus_->edit, menus_->sound->sruthiMenu(),
                      menus_->sound->instrumentMenu(), menus_->thaalam})
    setMenuEnabled(menu, false);
}

void MainWindow::unlockControlsAfterPlay() {
  melamPanel_->selectButton()->setEnabled(true);
  lessons_->setEnabled(true);
  tempo_->setEnabled(true);
  for (QMenu* menu : {menus_->file, menus_->lessons, menus_->edit, menus_->sound->sruthiMenu(),
                      menus_->sound->instrumentMenu(), menus_->thaalam})
    setMenuEnabled(menu, true);
}

void MainWindow::setMelamPanelVisible(bool visible) {
  melamPanel_->frame()->setVisible(visible);
}
void MainWindow::setSruthiAdjustLabel(const std::string& caption) {
  sruthiAdjust_->setText(fromWindows1252(caption));
}
void MainWindow::readSwaraOptions(MelamState& melam) {
  melamPanel_->readSwaraOptions(melam);
}
void MainWindow::refreshMelamLabel(MelamState&) {
  melamPanel_->refreshLabel();
}

void MainWindow::setWindowTitle(const std::string& title) {
  QMainWindow::setWindowTitle(fromFileSystemText(title));
}
void MainWindow::showMelamCode(const MelamState&) {
  melamPanel_->showMelamCode();
}
void MainWindow::clearNoteCountLabel() {
  noteCount_->clear();
}
void MainWindow::enableEditMenu() {
  setMenuEnabled(menus_->edit, true);
}
void MainWindow::showThaalamNone() {
  showThaalamMenu(2, "&Thaalam (None)");
}

void MainWindow::setSaveAsNoticeVisible(bool visible) {
  showNotice(kSaveAsNotice, visible);
}
void MainWindow::setSaveWavNoticeVisible(bool visible) {
  showNotice(kSaveWavNotice, visible);
}

void MainWindow::showNotice(const std::vector<std::string>& lines, bool visible) {
  saveNoticeText_->clear();
  if (visible) {
    QStringList shown;
    for (const std::string& line : lines) shown << fromWindows1252(line);
    saveNoticeText_->setText(shown.join('\n'));
    saveNotice_->raise();
  }
  saveNotice_->setVisible(visible);
  if (ownPrompts_) ownPrompts_->setDialogNotice(saveNoticeText_->text());
}

void MainWindow::showRecentFiles(const std::vector<std::string>& captions) {
  recentFiles_->show(captions);
}

void MainWindow::showPausePicture(bool paused) {
  if (paused)
    playButtons_->showResumeFace();
  else
    playButtons_->showPauseFace();
}
void MainWindow::disableSruthiVolumeMenu() {
  menus_->sound->sruthiVolumeMenu()->menuAction()->setEnabled(false);
}
void MainWindow::checkSruthiVolumeItem(int index) {
  menus_->sound->chooseSruthiVolumeItem(index);
}

void MainWindow::applyDirectivesForDisplay(const std::string& blockText) {
  const DirectiveDisplay shown = readDirectivesForDisplay(blockText);
  if (shown.tempo) {
    setTempoText(plainNumber(*shown.tempo));
    tempo_->show();
  }
  if (shown.melam) {
    setMelamCodeFromNumber(program_.melam, *shown.melam);
    melamPanel_->showMelamCode();
    setMelamLabel(withLeadingBlank(int64_t{*shown.melam}));
    melamPanel_->frame()->show();
  }
}

}  // namespace swarodi
