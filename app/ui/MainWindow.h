#pragma once
// The main window frmParse: the notation editor with its rows of insert buttons, the play
// buttons, the tempo box, the side panel with the Vol bar, the melam panel and the menu bar.
// It owns the program's state and is the host through which play preparation, the compile, the
// playback driver and the file commands act on the window.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "app/ui/DrillFollower.h"
#include "app/ui/HelpCommand.h"
#include "app/ui/RecoveryKeeper.h"
#include "app/ui/MainMenus.h"
#include "app/ui/PlayFollower.h"
#include "app/ui/PlaySpeedCommand.h"
#include "app/ui/RecentFilesMenu.h"
#include "app/ui/RepeatCommand.h"
#include "app/ui/TakeVerdicts.h"
#include "app/ui/ThaalamMenuCommands.h"
#include "common/ui/QtEventPump.h"
#include "common/ui/QtPrompts.h"
#include "documents/DocumentCommands.h"
#include "documents/DisplayOptions.h"
#include "documents/DocumentHost.h"
#include "documents/StartupSettings.h"
#include "editing/GamakamReference.h"
#include "editing/PracticeForm.h"
#include "editing/PracticeLogFile.h"
#include "editing/ui/EditingAids.h"
#include "editing/ui/EditorCommands.h"
#include "editing/ui/EditorMarks.h"
#include "editing/ui/NotationEditor.h"
#include "editing/ui/NotationHighlighter.h"
#include "editing/ui/LessonsPanel.h"
#include "editing/ui/ProgressWindow.h"
#include "program/ProgramState.h"
#include "program/SaveWavCommand.h"
#include "program/SaveWavHost.h"
#include "program/platform/DeviceSoundEngine.h"
#include "raga/ui/MelamPanel.h"
#include "sound/PlayHost.h"
#include "sound/PlayPreparation.h"
#include "sound/ui/PlayButtons.h"

class QToolBar;

namespace swarodi {

class SingAlongCommand;

// Makes the sound engine the window plays through, wired to the window and its program state.
using SoundEngineFactory = std::function<std::unique_ptr<SoundEngine>(const EngineWiring&)>;

class MainWindow : public QMainWindow, public PlayHost, public DocumentHost, public SaveWavHost {
  Q_OBJECT
 public:
  // Without a prompts or playback seam the window makes its own: Qt dialogs, and the sound
  // engine on the outputs that $SWARODI_AUDIO names.
  explicit MainWindow(Prompts* prompts = nullptr, const SoundEngineFactory& makePlayback = {});
  ~MainWindow() override;

  ProgramState& program() { return program_; }
  HelpCommand& help() { return *help_; }
  SingAlongCommand& singAlong() { return *singAlong_; }
  // A take's verdicts: where the sing-along recorder hands each take it ends.
  TakeVerdicts& takeVerdicts() { return *takeVerdicts_; }
  // Start-up: the size from the screen's work area, centred a little above the middle, the frame
  // inside the work area.
  void placeOnScreen();
  // Once the window manager has framed the shown window: placed again if the frame sticks out.
  void keepFrameOnScreen();
  // A termination signal or the end of the session: the window ends as Exit does, asking
  // nothing; unsaved changes stay in the recovery copy for the next start.
  void endBySignal();
  void saveForSessionEnd();
  // Start-up's last steps, once the window is shown: the command line (a start mode or a file,
  // relative to startFolder) and the editor focus. Returns the start mode.
  int start(const std::string& commandLine, const std::string& startFolder);

  // The play buttons' clicks: Play, Pause and Resume, Stop.
  void playClicked();
  void pauseClicked();
  void stopClicked();
  bool playing() const { return playing_; }
  // Told after every compile of a play, with the segment and the compile's result.
  void onCompiled(std::function<void(int, int16_t)> compiled) { compiledListener_ = std::move(compiled); }
  bool documentModified() const { return program_.document.documentModified; }
  float playDuration() const { return program_.document.playDuration; }
  double editorFontSize() const { return program_.user.editorFontSize; }
  int16_t useCourierFont() const { return program_.user.useCourierFont; }

  // The editor
  std::string editorText() override;
  void setEditorText(const std::string& text) override;
  bool editorTextFitsCodePage() override;
  int selectionStart() override;
  int selectionLength() override;
  void selectEditorText(int editorPos, int length) override;
  void focusEditor() override;
  void applyDirectivesForDisplay(const std::string& blockText) override;
  // The tempo box
  std::string tempoText() override;
  void setTempoText(const std::string& text) override;
  void setTempoBoxVisible(bool visible) override;
  // The melam panel
  void setMelamLabel(const std::string& caption) override;
  void setMelamPanelVisible(bool visible) override;
  void readSwaraOptions(MelamState& melam) override;
  void showMelamCode(const MelamState& melam) override;
  void refreshMelamLabel(MelamState& melam) override;
  // The play buttons
  void showButtonReady(PlayButton button) override;
  void showButtonDisabled(PlayButton button) override;
  void showPausePicture(bool paused) override;
  void lockControlsForPlay() override;
  void unlockControlsAfterPlay() override;
  void setShowPlayBlockChecked() override;
  bool loopChecked() override;
  void setBusyPointer(bool busy) override;
  // The sound menus
  void setSruthiAdjustLabel(const std::string& caption) override;
  void disableSruthiVolumeMenu() override;
  void checkSruthiVolumeItem(int index) override;
  // The notices
  using QMainWindow::setWindowTitle;
  void setWindowTitle(const std::string& title) override;
  void clearNoteCountLabel() override;
  void setSaveAsNoticeVisible(bool visible) override;
  void setSaveWavNoticeVisible(bool visible) override;
  void enableEditMenu() override;
  void showThaalamNone() override;
  void showThaalamAuto() override;
  void showRecentFiles(const std::vector<std::string>& captions) override;
  // 1, or the code of the sample buffers' failed allocation that ended the start-up early.
  int16_t bufferAllocResult() const { return bufferAllocResult_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildSidePanel();
  void buildAboutPanel();
  // The colours, the sounding-note box and the thaalam strip (MainWindowPlayViews.cpp).
  void buildPlayViews();
  // Practice > Sing Along and Play Along, their toolbar and the pitch lane.
  void buildSingAlong();
  // What a take of the editor's text is held against, compiled as Save Wav compiles it.
  std::optional<ExpectedPiece> expectedPieceOfEditor();
  void playPlace(const std::string& text);
  void setColourNotation(bool on);
  void setShowThaalam(bool on);
  void compiledForPlay(int segment, int16_t result);
  void connectMenus();
  void connectEditingAids();
  void connectFileMenu();
  void connectLessons();
  void applyStartupSettings();
  void showStartupChoices(const StartupChoices& choices);
  void chooseFont(bool courier);
  void choosePlayStart(bool atCursor);
  void chooseSaveSettings(bool save);
  void showThaalamMenu(int checkedItem, const QString& caption);
  void shutDown();
  void applyResizeRule();
  void editorTextChanged();
  void tempoTextChanged();
  void tempoBoxLeft();
  // Every play passes here, whatever started it (MainWindowInput.cpp).
  void playStarting();
  void playEnded();
  void loopPassage();
  // Practice > Repeat After Me (MainWindowRepeat.cpp): each round played as Loop Passage plays
  // its track; false when it was stopped.
  void repeatAfterMe();
  bool playRepeatRound(const std::string& text);
  // The practice log (MainWindowPractice.cpp): a drill's record, the lessons panel's column and
  // the Progress window; trouble with the log is told once and goes no further.
  void connectPractice();
  void logDrill(const DrillProgress& drill);
  void showProgressWindow();
  void placeDrillLine();
  void tellPracticeLogTrouble();
  void showTempoBeats();
  void countNotesClicked();
  void middleButtonPressed();
  bool handleWindowKey(QKeyEvent* key);
  bool isMenuShortcut(QKeyEvent* key) const;
  void showAbout();
  void lessonClicked(int group, int row);
  void showNotice(const std::vector<std::string>& lines, bool visible);
  void markStale() { program_.play.compiledTextValid = false; }
  // A change the user made to what the document stores.
  void userChangedDocument();
  // After a play or an export: what they wrote into the editor, the tempo box or the melam
  // panel is no change of the user's.
  void keepUnchangedAfterPlay(bool modifiedBefore);
  // After a file command: the thaalam strip follows the settings the document brought.
  void afterDocumentCommand();

  ProgramState program_;
  std::unique_ptr<QtPrompts> ownPrompts_;
  Prompts* prompts_;
  QtEventPump pump_;
  std::unique_ptr<SoundEngine> engine_;
  std::unique_ptr<PlayPreparation> preparation_;

  QWidget* client_ = nullptr;
  NotationEditor* editor_ = nullptr;
  QLineEdit* tempo_ = nullptr;
  QLabel* noteCount_ = nullptr;
  QLabel* tempoBeats_ = nullptr;
  PracticeForm practiceForm_;  // what Loop Passage last played
  std::unique_ptr<PracticeLogFile> practiceLog_;
  std::unique_ptr<DrillFollower> drill_;
  QLabel* drillLine_ = nullptr;  // a drill's caption when the strip cannot show it
  ProgressWindow* progressWindow_ = nullptr;
  QLabel* sruthiAdjust_ = nullptr;
  QCheckBox* showPlayBlock_ = nullptr;
  QCheckBox* loop_ = nullptr;
  QFrame* sidePanel_ = nullptr;
  QLabel* volumeLabel_ = nullptr;
  QScrollBar* volumeBar_ = nullptr;
  QFrame* about_ = nullptr;
  PlayButtons* playButtons_ = nullptr;
  MelamPanel* melamPanel_ = nullptr;
  LessonsPanel* lessons_ = nullptr;
  std::unique_ptr<MainMenus> menus_;
  ThaalamMenuCommands* thaalamCommands_ = nullptr;
  std::unique_ptr<EditorCommands> commands_;
  std::unique_ptr<EditorMarks> marks_;
  NotationHighlighter* highlighter_ = nullptr;
  ThaalamStrip* thaalamStrip_ = nullptr;
  PlayFollower* follower_ = nullptr;
  PlaySpeedCommand* speed_ = nullptr;
  SingAlongCommand* singAlong_ = nullptr;
  QToolBar* practiceBar_ = nullptr;
  DisplayOptions display_;
  std::function<void(int, int16_t)> compiledListener_;
  std::unique_ptr<EditingAids> editingAids_;
  std::unique_ptr<HelpCommand> help_;
  std::unique_ptr<DocumentCommands> documents_;
  std::unique_ptr<SaveWavCommand> saveWav_;
  RepeatCommand* repeat_ = nullptr;
  TakeVerdicts* takeVerdicts_ = nullptr;
  RecentFilesMenu* recentFiles_ = nullptr;
  QFrame* saveNotice_ = nullptr;
  QLabel* saveNoticeText_ = nullptr;

  // Set while the program, not the user, writes into the editor or the tempo box.
  bool programEdit_ = false;
  struct ProgramEdit {
    explicit ProgramEdit(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~ProgramEdit() { flag_ = was_; }
    bool& flag_;
    bool was_;
  };
  bool playing_ = false;
  std::string boxAtPlayStart_;
  int16_t unitsAtPlayStart_ = 0;
  bool closeAfterPlay_ = false;
  bool endingBySignal_ = false;
  RecoveryKeeper* recovery_ = nullptr;
  bool busyPointer_ = false;
  int16_t bufferAllocResult_ = 0;
  struct WindowKey {
    const QEvent* event = nullptr;
    int key = 0;
    quint64 timestamp = 0;
    bool operator==(const WindowKey&) const = default;
  };
  WindowKey lastWindowKey_;
};

}  // namespace swarodi
