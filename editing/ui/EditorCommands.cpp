#include "editing/ui/EditorCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "common/ui/Windows1252.h"
#include "editing/SelectLine.h"

namespace swarodi {

QString EditorCommands::selectedText() const {
  // The editor marks line ends inside a selection as paragraph separators.
  return editor_->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

void EditorCommands::selectLine() {
  const EditorSelection line =
      lineSelectionAt(toWindows1252(editor_->toPlainText()), editor_->textCursor().selectionStart());
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(line.start);
  cursor.setPosition(line.start + line.length, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

void EditorCommands::insertAtSelectionStart(const QString& text, int caretAdvance) {
  QTextCursor cursor = editor_->textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.insertText(text);
  const int end = static_cast<int>(editor_->document()->characterCount()) - 1;
  cursor.setPosition(std::min(start + caretAdvance, end));
  editor_->setTextCursor(cursor);
  editor_->setFocus();
}

void EditorCommands::insertSwara(const QString& caption) {
  insertAtSelectionStart(' ' + caption, static_cast<int>(caption.size()) + 1);
}

void EditorCommands::insertSymbol(const QString& caption) {
  insertAtSelectionStart(caption, 2);
}

void EditorCommands::copy() {
  if (editor_->textCursor().hasSelection()) QApplication::clipboard()->setText(selectedText());
}

void EditorCommands::copyAll() {
  QApplication::clipboard()->setText(editor_->toPlainText());
}

void EditorCommands::cut() {
  QApplication::clipboard()->setText(selectedText());
  deleteSelection();
}

void EditorCommands::paste() {
  editor_->textCursor().insertText(QApplication::clipboard()->text());
}

void EditorCommands::deleteSelection() {
  editor_->textCursor().removeSelectedText();
}

void EditorCommands::undo() {
  editor_->setFocus();
  editor_->undo();
}

void EditorCommands::setFamily(const QString& family) {
  QFont font = editor_->font();
  font.setFamily(family);
  editor_->setFont(font);
}

double EditorCommands::stepFont(double step, double limit) {
  const double start = QFontInfo(editor_->font()).pointSizeF();
  double size = editor_->font().pointSizeF();
  if (step > 0 ? size >= limit : size <= limit) return 0;
  // The font system snaps sizes to what the font offers; a few steps at most reach the next one.
  for (int tries = 0; tries < 16; ++tries) {
    size += step;
    QFont font = editor_->font();
    font.setPointSizeF(size);
    editor_->setFont(font);
    const double reported = QFontInfo(editor_->font()).pointSizeF();
    if (step > 0 ? reported > start : reported < start) break;
  }
  return (step > 0 ? size < limit : size > limit) ? size : 0;
}

double EditorCommands::bigger() {
  return stepFont(0.5, 16);
}
double EditorCommands::smaller() {
  return stepFont(-0.5, 8.5);
}

}  // namespace swarodi
