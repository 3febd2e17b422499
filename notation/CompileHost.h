#pragma once
// What the compile pass does to the main window: the tempo box, the melam label, the editor
// selection of a refused phrase, the mouse pointer and the Play button.
#include <string>

namespace swarodi {

class CompileHost {
 public:
  virtual ~CompileHost() = default;
  virtual std::string tempoText() = 0;
  // Runs the box's own change handling, as typing would.
  virtual void setTempoText(const std::string& text) = 0;
  virtual void setTempoBoxVisible(bool visible) = 0;
  virtual void setMelamLabel(const std::string& caption) = 0;
  virtual void selectEditorText(int editorPos, int length) = 0;
  virtual void setBusyPointer(bool busy) = 0;
  virtual void showPlayButtonReady() = 0;
};

}  // namespace swarodi
