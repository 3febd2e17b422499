#include "editing/ui/PlainTextFindTarget.h"

#include <QTextBlock>
#include <QTextCursor>

#include "common/ui/Windows1252.h"
#include "editing/ui/FindDialog.h"

namespace swarodi {

std::string plainTextBytes(const QPlainTextEdit* box) {
  QString text = box->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  return toWindows1252(text);
}

void PlainTextFindTarget::selectFound(int editorPos, int length) {
  QTextCursor cursor = box_->textCursor();
  cursor.setPosition(editorPos);
  cursor.setPosition(editorPos + length, QTextCursor::KeepAnchor);
  box_->setTextCursor(cursor);
}

void PlainTextFindTarget::askFindText(FindSettings& settings) {
  FindDialog::ask(box_->window(), settings);
  // Without a window manager nothing gives the keys back to the window the dialog came from.
  box_->window()->activateWindow();
  box_->setFocus();
}

}  // namespace swarodi
