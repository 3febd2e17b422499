#include "editing/ui/NotationEditor.h"

#include "editing/ui/LineRepaintLayout.h"

namespace swarodi {

NotationEditor::NotationEditor(QWidget* parent) : QPlainTextEdit(parent) {
  auto* text = new QTextDocument(this);
  text->setDocumentLayout(new LineRepaintLayout(text));
  setDocument(text);
}

void NotationEditor::setTopStrip(QWidget* strip, int height) { setStrip(top_, strip, height); }

void NotationEditor::setBottomStrip(QWidget* strip, int height) { setStrip(bottom_, strip, height); }

void NotationEditor::setStrip(Strip& strip, QWidget* widget, int height) {
  strip.widget = widget;
  strip.height = widget != nullptr ? height : 0;
  if (widget != nullptr) {
    widget->setParent(this);
    widget->setVisible(height > 0);
  }
  setViewportMargins(0, top_.height, 0, bottom_.height);
  placeStrips();
}

void NotationEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  placeStrips();
}

void NotationEditor::placeStrips() {
  // As wide as the text area, clear of the scroll bar.
  if (top_.widget != nullptr && top_.height > 0)
    top_.widget->setGeometry(viewport()->x(), contentsRect().top(), viewport()->width(), top_.height);
  if (bottom_.widget != nullptr && bottom_.height > 0)
    bottom_.widget->setGeometry(viewport()->x(), contentsRect().bottom() + 1 - bottom_.height, viewport()->width(),
                                bottom_.height);
}

}  // namespace swarodi
