#pragma once
// Marks drawn over the editor's text without touching it or its selection: the phrase a play
// refused (underlined), the note sounding now (boxed) and notes tinted one by one (a take's
// verdicts). The box is drawn on a layer above the
// viewport, because the editor paints its selection, the block highlight, over any text format.
#include <QPlainTextEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace swarodi {

enum class EditorMark { RefusedPhrase, SoundingNote };

// The box covers the note and shows it again in its own colours, whatever the text below it
// (the played block's selection, a tinted class) is drawn in.
struct NoteBoxColours {
  QColor fill;
  QColor edge;
  QColor text;
};
NoteBoxColours noteBoxColours(const QPalette& editorPalette);

// One note's own colour and underline, drawn over whatever the notation colouring gave it.
struct NoteTint {
  int start = 0;  // 0-based editor positions
  int length = 0;
  QColor text;
  QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
};

class EditorMarks {
 public:
  explicit EditorMarks(QPlainTextEdit* editor);

  // 0-based editor positions; a length of 0 clears the mark.
  void set(EditorMark mark, int start, int length);
  void clear(EditorMark mark) { set(mark, 0, 0); }
  // In place of the tints shown; none clears them.
  void setTints(const std::vector<NoteTint>& tints);
  bool tinted() const { return !tints_.isEmpty(); }
  const QPalette& editorPalette() const { return editor_->palette(); }

 private:
  void show();
  void placeBox();

  QPlainTextEdit* editor_;
  // Ends the editor's connections with the marks, as the editor may outlive them.
  std::unique_ptr<QObject> connections_;
  QWidget* box_ = nullptr;
  std::array<QTextEdit::ExtraSelection, 2> layers_{};
  std::array<bool, 2> shown_{};
  QList<QTextEdit::ExtraSelection> tints_;
};

}  // namespace swarodi
