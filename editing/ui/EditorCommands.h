#pragma once
// The editing commands around the notation editor: Select line, the insert buttons, the
// clipboard, undo and the font choices.
#include <QPlainTextEdit>

namespace swarodi {

class EditorCommands {
 public:
  explicit EditorCommands(QPlainTextEdit* editor) : editor_(editor) {}

  void selectLine();
  // A swara button: a blank and the caption at the selection start, caret after them.
  void insertSwara(const QString& caption);
  // A symbol or duration button: the caption at the selection start, caret one past it.
  void insertSymbol(const QString& caption);
  void copy();
  void copyAll();
  void cut();
  void paste();
  void deleteSelection();
  void undo();

  void useArial() { setFamily("Arial"); }
  void useCourier() { setFamily("Courier New"); }
  // Steps of half a point until the font the editor gets changes; returns the size to keep, or
  // 0 when nothing changed or the size left the range the setting keeps.
  double bigger();
  double smaller();

 private:
  void insertAtSelectionStart(const QString& text, int caretAdvance);
  void setFamily(const QString& family);
  QString selectedText() const;
  double stepFont(double step, double limit);

  QPlainTextEdit* editor_;
};

}  // namespace swarodi
