// The window's own handling of clicks, typing, keys and closing.
#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"
#include "editing/ui/PracticeDialog.h"
#include "notation/NoteCount.h"
#include "notation/PlayTextLimit.h"
#include "sound/TempoBox.h"
#include "thaalam/BeatsPerMinute.h"
#include "thaalam/Tempo.h"

namespace swarodi {

// ---- Play, Pause, Stop ----

void MainWindow::playClicked() {
  if (playing_) {  // a second Play during a play ends the running one
    stopClicked();
    return;
  }
  const bool modifiedBefore = documentModified();
  preparation_->beginPlay();
  keepUnchangedAfterPlay(modifiedBefore);
  if (closeAfterPlay_) close();
}

void MainWindow::playStarting() {
  playing_ = true;
  boxAtPlayStart_ = tempoText();
  unitsAtPlayStart_ = program_.compiler.tempoUnits;
  follower_->playStarted();
  speed_->playStarted();
}

void MainWindow::playEnded() {
  follower_->playEnded();
  playing_ = false;
  // A practice track, a take's place or a round leaves the tempo as it was, though its directives
  // passed through the compiler and perhaps the box; an unchanged box would not set it again.
  if (preparation_->playsGivenText()) {
    program_.compiler.tempoUnits = unitsAtPlayStart_;
    setTempoText(boxAtPlayStart_);
  }
  speed_->playEnded();
}

// The practice track plays in place of the editor's text; the document, its text and its stored
// tempo stay as they were, though the track's tempo directives pass through the box.
void MainWindow::loopPassage() {
  if (playing_) return;
  const std::string text = editorText();
  const TextRange passage = practicePassage(text, selectionStart(), selectionLength());
  const std::string box = tempoText();
  const std::optional<PracticeTrack> track =
      PracticeDialog::ask(this, *prompts_, text.substr(passage.from, passage.to - passage.from),
                          Tempo::fromText(box).hundredths(), practiceForm_);
  if (!track) return;
  if (track->text.size() > kMaxPlayTextBytes) {
    prompts_->message("The practice track is too long to play: fewer repeats or a shorter passage", "Loop Passage");
    return;
  }
  // The passage stays marked while it loops.
  selectEditorText(static_cast<int>(passage.from), static_cast<int>(passage.to - passage.from));
  const bool modifiedBefore = documentModified();
  placeDrillLine();
  drill_->start(*track);
  program_.compiler.practiceTrack = true;  // its directives leave the box alone
  preparation_->playGivenText(track->text);
  program_.compiler.practiceTrack = false;
  // Stop, and whatever else cuts a play short, raises the stop flag; an ending by itself does not.
  logDrill(drill_->finish(!program_.play.playStopFlag && !program_.compiler.stopRequested));
  keepUnchangedAfterPlay(modifiedBefore);
  if (closeAfterPlay_) close();
}

void MainWindow::pauseClicked() {
  engine_->pauseClicked();
}

void MainWindow::stopClicked() {
  engine_->stopClicked();
}

// ---- Editor, tempo box, note count ----

void MainWindow::userChangedDocument() {
  noteDocumentChange(program_, *this);
}

void MainWindow::keepUnchangedAfterPlay(bool modifiedBefore) {
  if (!modifiedBefore && !documentModified()) markDocumentUnchanged(program_, *this);
}

void MainWindow::afterDocumentCommand() {
  follower_->refreshStrip();
  showTempoBeats();
}

void MainWindow::editorTextChanged() {
  showButtonReady(kPlayButton);
  markStale();
  if (!programEdit_) userChangedDocument();
  if (!programEdit_ && takeVerdicts_) takeVerdicts_->textEdited();
  noteCount_->clear();
  if (marks_) marks_->clear(EditorMark::RefusedPhrase);
}

void MainWindow::tempoTextChanged() {
  // During a play a typed tempo is taken on Enter or on leaving the box, not digit by digit.
  if (playing_ && !programEdit_) return;
  markStale();
  if (!programEdit_) userChangedDocument();
  const std::string typed = toWindows1252(tempo_->text());
  const std::string kept = applyTempoBoxChange(typed, program_.compiler, program_.settings);
  showTempoBeats();
  if (kept == typed) return;
  // "120" may be the start of "120 bpm": the box plays 100 meanwhile and is corrected on leaving.
  if (tempo_->isModified() && mayBecomeBeatsPerMinute(typed)) return;
  tempo_->setText(fromWindows1252(kept));  // runs this handling again
  if (kept == "1") tempo_->selectAll();  // the next digit typed replaces it
}

void MainWindow::tempoBoxLeft() {
  const std::string typed = toWindows1252(tempo_->text());
  if (playing_) {
    // Leaving the box untouched, as a play's start does, asks for nothing.
    if (tempo_->isModified()) speed_->typedWhilePlaying(typed);
    tempo_->setModified(false);
    return;
  }
  const std::string kept = applyTempoBoxChange(typed, program_.compiler, program_.settings);
  if (kept != typed) tempo_->setText(fromWindows1252(kept));
}

void MainWindow::showTempoBeats() {
  tempoBeats_->setText(QString::fromStdString(beatsPerMinuteText(program_.settings.aksharamSeconds)));
}

void MainWindow::countNotesClicked() {
  std::string text = editorText().substr(selectionStart(), selectionLength());
  if (text.empty()) text = editorText();
  if (!text.empty()) {
    program_.document.documentTempo = Tempo::fromText(tempoText()).documentTempo();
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
  for (QAction* action : {menus_->copy, menus_->copyAll, menus_->cut, menus_->paste, menus_->selectLine,
                          menus_->playSlower, menus_->playFaster})
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  return false;
}

bool MainWindow::handleWindowKey(QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  const bool alt = modifiers == Qt::AltModifier;
  const bool ctrl = (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier;
  const int pressed = key->key();
  // Also when the menu's shortcut cannot act (no window manager makes the window active).
  QAction* speed = !ctrl                      ? nullptr
                   : pressed == Qt::Key_Minus ? menus_->playSlower
                   : pressed == Qt::Key_Plus || pressed == Qt::Key_Equal ? menus_->playFaster
                                                                         : nullptr;
  if (speed != nullptr) {
    if (speed->isEnabled()) speed->trigger();
    return true;
  }
  if (pressed == Qt::Key_F1) {
    help_->openHelp();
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
      if (handleWindowKey(key)) return true;
      // Alt with a letter is a command key; one that no menu takes must not type into the notation.
      return watched == editor_ && key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty();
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
  if (!endingBySignal_ && !documents_->closeRequested()) {
    event->ignore();
    return;
  }
  shutDown();
  event->accept();
}

}  // namespace swarodi
