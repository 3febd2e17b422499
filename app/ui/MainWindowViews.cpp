// The window as the editor, tempo box, melam panel, play buttons, sound menus and notices that
// play, the compile and the file commands see.
#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QTextCursor>

#include "app/ui/SingAlongCommand.h"
#include "common/NumericText.h"
#include "common/ui/Windows1252.h"
#include "sound/ThaalamChoices.h"

namespace swarodi {

namespace {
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
}  // namespace

std::string MainWindow::tempoText() {
  return toWindows1252(tempo_->text());
}
void MainWindow::setTempoText(const std::string& text) {
  const ProgramEdit edit(programEdit_);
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
bool MainWindow::editorTextFitsCodePage() {
  return fitsWindows1252(editor_->document()->toRawText());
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
  const ProgramEdit edit(programEdit_);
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
  // Repeat After Me reads Loop as its own: a round is played once, then scored. A take is one pass.
  return loop_->isChecked() && !(repeat_ && repeat_->running()) && !(singAlong_ && singAlong_->taking());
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
  for (QMenu* menu : {menus_->file, menus_->lessons, menus_->edit, menus_->sound->sruthiMenu(),
                      menus_->sound->instrumentMenu(), menus_->thaalam})
    setMenuEnabled(menu, false);
}

void MainWindow::unlockControlsAfterPlay() {
  melamPanel_->selectButton()->setEnabled(true);
  lessons_->setEnabled(true);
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
  showThaalamMenu(thaalamMenuItemFor(ThaalamMode::None), kThaalamNoneCaption);
}
void MainWindow::showThaalamAuto() {
  showThaalamMenu(thaalamMenuItemFor(ThaalamMode::Auto), kThaalamAutoCaption);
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
    setTempoText(playing_ ? speed_->shownForDirective(*shown.tempo) : plainNumber(*shown.tempo));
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
