#pragma once
// The notation editor as play, the compile and the file commands see it; positions 0-based.
#include <string>

namespace swarodi {

class EditorView {
 public:
  virtual ~EditorView() = default;
  // The text with "\n" line ends; setting it runs the editor's change handling.
  virtual std::string editorText() = 0;
  virtual void setEditorText(const std::string& text) = 0;
  // False when some character has no byte in the file's code page.
  virtual bool editorTextFitsCodePage() = 0;
  virtual int selectionStart() = 0;
  virtual int selectionLength() = 0;
  virtual void selectEditorText(int editorPos, int length) = 0;
  virtual void focusEditor() = 0;
  // Shows the tempo and melam that the directives of the highlighted playing text set.
  virtual void applyDirectivesForDisplay(const std::string& text) = 0;
};

}  // namespace swarodi
