#include "editing/ui/EditorMarks.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include "common/ui/ReadableColours.h"
#include <algorithm>

namespace swarodi {

namespace {
QTextCharFormat refusedFormat() {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  format.setUnderlineColor(QColor("#B04000"));
  return format;
}

// The sounding note's amber, opaque, with the note written on it.
class NoteBox : public QWidget {
 public:
  explicit NoteBox(QWidget* parent) : QWidget(parent) {
    setObjectName("noteMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void showNote(const QString& text, const QFont& font, QPoint baseline) {
    text_ = text;
    font_ = font;
    baseline_ = baseline;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const NoteBoxColours colours = noteBoxColours(parentWidget()->palette());
    QPainter painter(this);
    painter.fillRect(rect(), colours.fill);
    painter.setPen(QPen(colours.edge, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    painter.setPen(colours.text);
    painter.drawText(baseline_, text_);
  }

 private:
  QString text_;
  QFont font_;
  QPoint baseline_;
};
}  // namespace

EditorMarks::EditorMarks(QPlainTextEdit* editor) : editor_(editor), connections_(std::make_unique<QObject>()) {
  // The box moves with the text when it scrolls or is laid out anew; a blinking caret asks for
  // less than the whole viewport and moves nothing.
  QObject::connect(editor_, &QPlainTextEdit::updateRequest, connections_.get(), [this](const QRect& rect, int dy) {
    if (shown_[static_cast<size_t>(EditorMark::SoundingNote)] && (dy != 0 || rect.contains(editor_->viewport()->rect())))
      placeBox();
  });
}

NoteBoxColours noteBoxColours(const QPalette& editorPalette) {
  const QColor amber(255, 176, 0);
  return {amber, QColor(0, 0, 0), readableOn(editorPalette.color(QPalette::Text), amber)};
}

void EditorMarks::set(EditorMark mark, int start, int length) {
  const auto k = static_cast<size_t>(mark);
  const bool wanted = length > 0;
  if (!wanted && !shown_[k]) return;
  if (wanted) {
    const int end = editor_->document()->characterCount() - 1;
    QTextCursor cursor(editor_->document());
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    // Asked again every few milliseconds while a note sounds: the same mark costs nothing.
    if (shown_[k] && layers_[k].cursor.selectionStart() == cursor.selectionStart() &&
        layers_[k].cursor.selectionEnd() == cursor.selectionEnd())
      return;
    layers_[k].cursor = cursor;
    if (mark == EditorMark::RefusedPhrase) layers_[k].format = refusedFormat();
  }
  shown_[k] = wanted;
  if (mark == EditorMark::SoundingNote)
    placeBox();
  else
    show();
}

void EditorMarks::placeBox() {
  if (box_ == nullptr) box_ = new NoteBox(editor_->viewport());
  const size_t k = static_cast<size_t>(EditorMark::SoundingNote);
  if (!shown_[k]) {
    box_->hide();
    return;
  }
  QTextCursor first = layers_[k].cursor;
  first.setPosition(layers_[k].cursor.selectionStart());
  QTextCursor last = first;
  last.setPosition(layers_[k].cursor.selectionEnd());
  const QRect a = editor_->cursorRect(first);
  QRect b = editor_->cursorRect(last);
  // A note broken over two lines is boxed on its first.
  if (b.top() != a.top()) b = QRect(editor_->viewport()->width() - 2, a.top(), 1, a.height());
  const QRect place(QPoint(a.left() - 2, a.top() - 1), QPoint(b.left() + 2, a.bottom() + 1));
  if (box_->isVisible() && box_->geometry() == place) return;
  const QFont font = editor_->font();
  const QTextLine line = first.block().layout()->lineForTextPosition(first.positionInBlock());
  const int ascent = line.isValid() ? static_cast<int>(line.ascent()) : QFontMetrics(font).ascent();
  static_cast<NoteBox*>(box_)->showNote(layers_[k].cursor.selectedText(), font, QPoint(2, ascent + 1));
  box_->setGeometry(place);
  box_->show();
  box_->raise();
}

void EditorMarks::setTints(const std::vector<NoteTint>& tints) {
  if (tints.empty() && tints_.isEmpty()) return;
  tints_.clear();
  const int end = editor_->document()->characterCount() - 1;
  for (const NoteTint& tint : tints) {
    QTextEdit::ExtraSelection layer;
    layer.cursor = QTextCursor(editor_->document());
    layer.cursor.setPosition(std::clamp(tint.start, 0, end));
    layer.cursor.setPosition(std::clamp(tint.start + tint.length, 0, end), QTextCursor::KeepAnchor);
    layer.format.setForeground(tint.text);
    if (tint.underline != QTextCharFormat::NoUnderline) {
      layer.format.setUnderlineStyle(tint.underline);
      layer.format.setUnderlineColor(tint.text);
    }
    tints_.append(layer);
  }
  show();
}

void EditorMarks::show() {
  // The refused phrase comes last, so its underline shows over a tint.
  QList<QTextEdit::ExtraSelection> selections = tints_;
  const size_t k = static_cast<size_t>(EditorMark::RefusedPhrase);
  if (shown_[k]) selections.append(layers_[k]);
  editor_->setExtraSelections(selections);
}

}  // namespace swarodi
