#pragma once
// The notation editor with room at its top for a strip of its own (the thaalam) and at its
// bottom for another (the pitch lane), inside its frame, so that the editor keeps its place in
// the window whether the strips show or not. Its
// document repaints only the lines a change touches (see LineRepaintLayout).
#include <QPlainTextEdit>

namespace swarodi {

class NotationEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit NotationEditor(QWidget* parent);

  // The strip becomes the editor's child; a height of 0 gives its room back to the text.
  void setTopStrip(QWidget* strip, int height);
  void setBottomStrip(QWidget* strip, int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Strip {
    QWidget* widget = nullptr;
    int height = 0;
  };
  void setStrip(Strip& strip, QWidget* widget, int height);
  void placeStrips();

  Strip top_;
  Strip bottom_;
};

}  // namespace swarodi
