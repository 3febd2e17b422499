#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/MainWindowLayout.h"
#include "app/ui/EchoCommand.h"
#include "editing/ui/ExerciseDialog.h"
#include "app/ui/FineAdjustCommand.h"
#include "app/ui/ScoreView.h"
#include "app/ui/SingAlongCommand.h"
#include "common/ProgramFolders.h"
#include "common/ui/Backgrounds.h"
#include "common/ui/QtPrompts.h"
#include "common/ui/ReadableColours.h"
#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"
#include "documents/HighDefinitionSound.h"
#include "documents/NotationDocument.h"
#include "documents/OptionsFile.h"
#include "documents/RecoveryCopy.h"
#include "documents/SettingsFile.h"
#include "program/ExpectedPieceOfPlay.h"
#include "editing/LessonLoading.h"
#include "sound/BeatSoundFileCheck.h"
#include "sound/TempSruthiFile.h"

namespace swarodi {

namespace {
const QColor kNavy(0, 0, 128);
const QColor kCyan(192, 255, 255);

void fillBackground(QWidget* widget, const QColor& colour) {
  paintBackground(widget, colour, QPalette::Base);
  widget->setAutoFillBackground(true);
}

template <typename Widget>
Widget* placed(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  placeTwips(widget, designedPlace(name.toStdString()));
  return widget;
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
}  // namespace

MainWindow::MainWindow(Prompts* prompts, const SoundEngineFactory& makePlayback) {
  if (prompts == nullptr) ownPrompts_ = std::make_unique<QtPrompts>(this);
  prompts_ = prompts != nullptr ? prompts : ownPrompts_.get();
  const EngineWiring wiring{program_, *this, *prompts_, pump_};
  engine_ = makePlayback ? makePlayback(wiring) : makeDeviceSoundEngine(wiring);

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

  menus_ = std::make_unique<MainMenus>(menuBar(), program_, *engine_);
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
  recovery_ = new RecoveryKeeper(this, program_.document, [this] { return documentSaveBytes(program_, *this); });
  preparation_ =
      std::make_unique<PlayPreparation>(program_.play, program_.compiler, program_.melam, program_.frequencies,
                                        program_.settings, program_.table, *this, *prompts_, pump_);
  preparation_->startPlayback = [this] { engine_->startPlayback(); };
  preparation_->compiled = [this](int segment, int16_t result) { compiledForPlay(segment, result); };
  preparation_->playStarting = [this] { playStarting(); };
  preparation_->playEnded = [this] { playEnded(); };
  buildPlayViews();
  new ScoreView(this, *menus_, editor_, program_, *follower_, *prompts_);
  saveWav_ = std::make_unique<SaveWavCommand>(program_, *this, *preparation_, *prompts_, documentsFolder());
  repeat_ = new RepeatCommand(this, program_, *engine_, *this, *prompts_,
                              [this](const std::string& text) { return playRepeatRound(text); });
  repeat_->answerHeard = [this](const RecordedTake& take, const ExpectedPiece& notes) {
    takeVerdicts_->takeEnded(take.samples, take.sampleRate, notes);
  };
  repeat_->thresholds = [this] { return takeVerdicts_->thresholds(); };
  takeVerdicts_ = new TakeVerdicts(
      this, *menus_, *this, *marks_, *prompts_, [this] { return expectedPieceOfEditor(); },
      [this](const std::string& text) { playPlace(text); });
  buildSingAlong();
  connectFileMenu();
  connectLessons();
  connectPractice();

  client_->installEventFilter(this);
  qApp->installEventFilter(this);
  bufferAllocResult_ = engine_->startUp();
  if (bufferAllocResult_ == 1)
    applyStartupSettings();
  else  // the start-up ends here; the window stays open with what it has
    prompts_->message("Unable to allocate memory; Err " + std::to_string(bufferAllocResult_), "SWARODI");
  resize(toPixels(this, 9240), toPixels(this, 6330));
  const TwipSize smallest = minimumClientSize();
  setMinimumSize(toPixels(this, smallest.width),
                 toPixels(this, smallest.height) + menuBar()->sizeHint().height() + practiceBar_->sizeHint().height());
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  tempo_->disconnect(this);  // closing takes the focus from the box, after the window's state is gone
}

void MainWindow::buildControls() {
  playButtons_ = new PlayButtons(client_, *prompts_);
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
  // From the window's Arial: the panels' style sheet keeps it from the labels, which would take
  // the desktop's font instead, whose metrics the boxes were not drawn for.
  QFont tiny = font();
  tiny.setPointSizeF(7);
  tempoLabel->setFont(tiny);
  fillBackground(tempoLabel, kCyan);
  tempo_ = placed(new QLineEdit(client_), "txtTempo");
  fillBackground(tempo_, kCyan);
  connect(tempo_, &QLineEdit::textChanged, this, &MainWindow::tempoTextChanged);
  connect(tempo_, &QLineEdit::returnPressed, this, &MainWindow::focusEditor);
  connect(tempo_, &QLineEdit::editingFinished, this, &MainWindow::tempoBoxLeft);
  tempoBeats_ = placed(new QLabel(client_), "lblBpm");
  tempoBeats_->setFrameShape(QFrame::Box);
  tempoBeats_->setWordWrap(true);
  tempoBeats_->setAlignment(Qt::AlignCenter);
  tempoBeats_->setFont(tiny);
  fillBackground(tempoBeats_, kCyan);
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
  drillLine_ = new QLabel(client_);
  drillLine_->setObjectName("lblDrill");
  drillLine_->setPalette(light);
  drillLine_->hide();

  editor_ = placed(new NotationEditor(client_), "txtComp");
  QFont editorFont("Courier New");
  editorFont.setPointSizeF(9);
  editorFont.setBold(true);
  editor_->setFont(editorFont);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette editorPalette = editor_->palette();  // the selection stays visible without focus
  const QColor selectedText = editorPalette.color(QPalette::Active, QPalette::HighlightedText);
  // The block being played is the selection: deep enough for its text to read.
  const QColor selection = readableOn(editorPalette.color(QPalette::Active, QPalette::Highlight), selectedText);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    editorPalette.setColor(group, QPalette::Highlight, selection);
    editorPalette.setColor(group, QPalette::HighlightedText, selectedText);
  }
  editor_->setPalette(editorPalette);
  commands_ = std::make_unique<EditorCommands>(editor_);
  editingAids_ = std::make_unique<EditingAids>(editor_, *prompts_);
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
  connect(melamPanel_, &MelamPanel::documentChanged, this, &MainWindow::userChangedDocument);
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

std::optional<ExpectedPiece> MainWindow::expectedPieceOfEditor() {
  const bool modifiedBefore = documentModified();
  std::optional<ExpectedPiece> piece = expectedPieceOfPlay(program_, *preparation_);
  keepUnchangedAfterPlay(modifiedBefore);
  return piece;
}

// A place of a take plays as Loop Passage's track does: the document, its text and its tempo
// stay as they were, though a directive the place needs passes through the box.
void MainWindow::playPlace(const std::string& text) {
  if (playing_ || repeat_->running()) return;
  const bool modifiedBefore = documentModified();
  preparation_->playGivenText(text);
  keepUnchangedAfterPlay(modifiedBefore);
  if (closeAfterPlay_) close();
}

void MainWindow::buildSingAlong() {
  SingAlongHooks hooks;
  hooks.expectedPiece = [this] { return expectedPieceOfEditor(); };
  hooks.play = [this] { playClicked(); };
  hooks.playing = [this] { return playing_; };
  hooks.takeEnded = [this](const RecordedTake& take, const ExpectedPiece& piece) {
    takeVerdicts_->takeEnded(take.samples, take.sampleRate, piece);
  };
  singAlong_ = new SingAlongCommand(this, *menus_, editor_, program_, *engine_, *prompts_, std::move(hooks));
  speed_->recordingTake = [this] { return repeat_->running(); };
  speed_->refused = [this](const std::string& why) { singAlong_->lane()->setCaption(QString::fromStdString(why)); };
  takeVerdicts_->showInLane = [this](const ExpectedPiece& piece, const PitchTrack& sung, const std::string& summary) {
    PitchLane* lane = singAlong_->lane();
    lane->setExpected(piece, melamSwaraLines(program_.melam.SwaraVariants, program_.frequencies));
    lane->setSung(sung, piece.saHz);
    lane->setCaption(QString::fromStdString(summary));
    lane->setPosition(0.0);
    singAlong_->showLane(true);
  };
  takeVerdicts_->showPlaceInLane = [this](double seconds) { singAlong_->lane()->setPosition(seconds); };
  takeVerdicts_->showSummaryInLane = [this](const std::string& summary) {
    singAlong_->lane()->setCaption(QString::fromStdString(summary));
  };
  repeat_->roundCompiled = [this](const ExpectedPiece& round) {
    PitchLane* lane = singAlong_->lane();
    lane->setExpected(round, melamSwaraLines(program_.melam.SwaraVariants, program_.frequencies));
    lane->clearSung();
    lane->setCaption({});
    lane->setPosition(0.0);
    singAlong_->showLane(true);
  };
  repeat_->heard = [this](std::span<const ContourPoint> sung, std::optional<double> place) {
    if (!sung.empty()) singAlong_->lane()->addSung(sung);
    if (place) singAlong_->lane()->setPosition(*place);
  };
  practiceBar_ = addToolBar("Practice");
  practiceBar_->setObjectName("tbrPractice");
  practiceBar_->setMovable(false);
  practiceBar_->addAction(menus_->singAlong);
  practiceBar_->addAction(menus_->playAlong);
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
  QFont tiny = font();
  tiny.setPointSizeF(7);
  caption->setFont(tiny);
  placeTwips(caption, {0, 0, 765, 390});  // two lines of the small font, up to the General button
  auto* general = new QPushButton("General", sidePanel_);
  general->setObjectName("cmdQcgen");
  connect(general, &QPushButton::clicked, this, [this] { editingAids_->openGamakam(kGeneralQuickCodeTopic); });
  placeTwips(general, {60, 390, 705, 240});
  for (int i = 0; i < 10; ++i) {
    auto* button = new QPushButton(kQuickCodeCaptions[i], sidePanel_);
    button->setObjectName(QStringLiteral("cmdQcarr_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { editingAids_->openGamakam(i + 1); });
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
  QFont big = font();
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
  connect(m.exit, &QAction::triggered, this, [this] {
    engine_->setExitRequested(true);
    if (!close()) engine_->setExitRequested(false);  // the window stays: plays end as usual again
  });
  new FineAdjustCommand(this, program_.settings, program_.table, program_.play, *engine_, *prompts_, *m.sound, loop_, sruthiAdjust_);
  new EchoCommand(this, program_.settings, program_.user, *m.sound, m.echo);
  thaalamCommands_ =
      new ThaalamMenuCommands(this, program_, *prompts_, m.thaalam, m.thaalamTypes, [this] { return tempoText(); });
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
  connect(m.highDefinitionSound, &QAction::triggered, this, [this](bool on) {
    // A play goes on at the rate it began with, so it stops before the rate changes.
    program_.play.playStopFlag = true;
    chooseHighDefinitionSound(program_.settings, on, optionsFilePath(), *prompts_);
  });
  connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);
  connectEditingAids();
}

void MainWindow::connectEditingAids() {
  MainMenus& m = *menus_;
  EditingAids* aids = editingAids_.get();
  connect(m.octaveUp, &QAction::triggered, this, [aids] { aids->convertOctave(OctaveDirection::Up); });
  connect(m.octaveDown, &QAction::triggered, this, [aids] { aids->convertOctave(OctaveDirection::Down); });
  connect(m.find, &QAction::triggered, this, [aids] { aids->find(); });
  connect(m.findAgain, &QAction::triggered, this, [aids] { aids->findAgain(); });
  connect(m.bracketCheck, &QAction::triggered, this, [aids] { aids->checkBrackets(); });
  connect(m.gamakamTips, &QAction::triggered, this, [aids] { aids->openGamakam(kTipsTopic); });
  connect(m.generalQuickCodes, &QAction::triggered, this, [aids] { aids->openGamakam(kGeneralQuickCodeTopic); });
  for (int i = 0; i < 10; ++i)
    connect(m.swaraQuickCodes[i], &QAction::triggered, this, [aids, i] { aids->openGamakam(i + 1); });
  help_ = std::make_unique<HelpCommand>(this, *prompts_);
  connect(m.swarodiHelp, &QAction::triggered, this, [this] { help_->openHelp(); });
}

void MainWindow::connectFileMenu() {
  MainMenus& m = *menus_;
  recentFiles_ = new RecentFilesMenu(m.file, m.recentFilesEnd);
  connect(recentFiles_, &RecentFilesMenu::chosen, this,
          [this](int index) {
            documents_->openRecentFile(static_cast<size_t>(index));
            afterDocumentCommand();
          });
  connect(m.file, &QMenu::aboutToShow, this, [this] { documents_->fileMenuOpened(); });
  connect(m.newFile, &QAction::triggered, this, [this] {
    documents_->newDocument();
    afterDocumentCommand();
  });
  connect(m.open, &QAction::triggered, this, [this] {
    documents_->open();
    afterDocumentCommand();
  });
  connect(m.save, &QAction::triggered, this, [this] { documents_->save(); });
  connect(m.saveAs, &QAction::triggered, this, [this] { documents_->saveAs(); });
  connect(m.saveWav, &QAction::triggered, this, [this] {
    const bool modifiedBefore = documentModified();
    saveWav_->run();
    keepUnchangedAfterPlay(modifiedBefore);
  });
}

void MainWindow::connectLessons() {
  for (int group = 0; group < kLessonGroupCount; ++group)
    connect(menus_->lessonGroups[group], &QAction::triggered, lessons_,
            [this, group] { lessons_->showLessonGroup(group); });
  connect(lessons_, &LessonsPanel::lessonClicked, this, &MainWindow::lessonClicked);
  connect(menus_->loopPassage, &QAction::triggered, this, &MainWindow::loopPassage);
  connect(menus_->repeatAfterMe, &QAction::triggered, this, &MainWindow::repeatAfterMe);
  connect(menus_->newExercise, &QAction::triggered, this, [this] {
    const std::optional<ExerciseChoice> choice = ExerciseDialog::ask(this, *prompts_);
    if (!choice || !documents_->openGeneratedDocument(choice->fileBytes, choice->title, choice->suggestedName)) return;
    afterDocumentCommand();
    if (choice->play) playClicked();
  });
  connect(lessons_, &LessonsPanel::webSiteClicked, this,
          [this] { help_->openPage(programDataFolder() / kLessonsHelpPage); });
}

void MainWindow::lessonClicked(int group, int row) {
  const LessonClickOutcome outcome =
      loadLessonOfRow(*documents_, program_.document, *this, programDataFolder() / kLessonFolderName, group, row);
  lessons_->hide();
  afterDocumentCommand();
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
  thaalamCommands_->showMenu(checkedItem, caption);
  follower_->refreshStrip();
}

void MainWindow::applyStartupSettings() {
  program_.document.currentFilePath = kUntitledPath;
  tempo_->setText("32");
  const StartupChoices choices = startupChoices(readSettingsFile(settingsFilePath()));
  applyStartupChoices(choices, program_);
  showStartupChoices(choices);
  menus_->highDefinitionSound->setChecked(restoreHighDefinitionSound(program_.settings, optionsFilePath()));
  checkBeatSoundFile(program_.settings, *prompts_);
  melamPanel_->readSwaraOptions(program_.melam);
  menus_->sound->showMasterVolume(program_.user.masterVolume);
  if (!engine_->volumeControlAvailable()) volumeLabel_->hide();
  markDocumentUnchanged(program_, *this);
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
  // A document restored from a run that was killed takes the place of the command line's.
  if (offerRecoveredDocuments(program_, *this, *prompts_)) {
    focusEditor();
    return 0;
  }
  const int startMode = documents_->startFromCommandLine(commandLine, startFolder);
  afterDocumentCommand();
  if (startMode == 2) lessons_->showLessonGroup(0);
  if (!program_.play.playStopFlag) focusEditor();
  return startMode;
}

void MainWindow::endBySignal() {
  if (endingBySignal_) return;
  endingBySignal_ = true;
  recovery_->keepNow();
  // A question open now can no longer be answered: it ends as if cancelled, and the window
  // closes once its loop has returned.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isModal() && widget->isVisible()) widget->close();
  QTimer::singleShot(0, this, [this] { close(); });
}

void MainWindow::saveForSessionEnd() {
  recovery_->keepNow();
  if (bufferAllocResult_ == 1) writeSettingsAtShutdown(settingsFilePath(), program_, *prompts_);
}

void MainWindow::shutDown() {
  // A deliberate close has saved or discarded the changes; an ending by signal keeps them.
  if (!endingBySignal_) recovery_->discard();
  program_.play.playStopFlag = true;
  program_.compiler.stopRequested = true;
  engine_->shutDown();
  editingAids_->closeViewer();
  // Settings that were never read must not overwrite the stored ones.
  if (bufferAllocResult_ != 1) return;
  if (writeSettingsAtShutdown(settingsFilePath(), program_, *prompts_) == SettingsWriteOutcome::Failed) return;
  std::error_code ignored;
  std::filesystem::remove(tempSruthiFilePath(), ignored);
}

void MainWindow::placeOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect work = screen->availableGeometry();
  // Before the window manager has framed the window, its title bar is as tall as the style's.
  FrameMargins frame{0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
  if (windowHandle() != nullptr && isVisible()) {
    const QMargins real = windowHandle()->frameMargins();
    frame = {real.left(), real.top(), real.right(), real.bottom()};
  }
  const PixelRect place = startupWindowPlace({work.left(), work.top(), work.width(), work.height()},
                                             {screen->geometry().width(), screen->geometry().height()}, frame);
  resize(place.width, place.height);
  move(place.left, place.top);
}

void MainWindow::keepFrameOnScreen() {
  const QScreen* screen = this->screen();
  if (screen != nullptr && !screen->availableGeometry().contains(frameGeometry())) placeOnScreen();
}

void MainWindow::applyResizeRule() {
  const ResizedPlaces places = resizedPlaces(toTwips(this, client_->width()), toTwips(this, client_->height()));
  placeTwips(melamPanel_->frame(), places.fraSelect);
  placeTwips(editor_, places.txtComp);
  placeTwips(sidePanel_, places.Frame1);
  placeTwips(melamPanel_->list(), places.lstMelam);
  placeTwips(volumeBar_, {240, kVolumeBarTop, 375, std::max(0, places.Frame1.height - kVolumeBarTop - 120)});
}

}  // namespace swarodi
