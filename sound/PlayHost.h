#pragma once
// What play preparation reads from and does to the main window, beyond the compile's own needs.
#include <array>
#include <functional>
#include <string>

#include "notation/CompileHost.h"
#include "raga/MelamModel.h"

namespace swarodi {

enum PlayButton { kPlayButton = 0, kPauseButton = 1, kStopButton = 2 };

class PlayHost : public CompileHost {
 public:
  // The editor; positions 0-based.
  virtual std::string editorText() = 0;
  virtual int selectionStart() = 0;
  virtual int selectionLength() = 0;
  virtual void setEditorText(const std::string& text) = 0;
  virtual void focusEditor() = 0;

  virtual void setShowPlayBlockChecked() = 0;
  virtual bool loopChecked() = 0;
  virtual void showButtonReady(PlayButton button) = 0;
  virtual void showButtonDisabled(PlayButton button) = 0;
  virtual void lockControlsForPlay() = 0;
  virtual void unlockControlsAfterPlay() = 0;
  virtual void setMelamPanelVisible(bool visible) = 0;
  virtual void setSruthiAdjustLabel(const std::string& caption) = 0;

  // The melam panel's choice into the model (the option buttons' selected indices).
  virtual void readSwaraOptions(MelamState& melam) = 0;
  // The melam label's click: reads the panel, shows its melam number, marks the document changed.
  virtual void refreshMelamLabel(MelamState& melam) = 0;
};

// A window-less host: an editor text with a selection, the panel as variants, the Loop box.
class HeadlessPlayHost : public PlayHost {
 public:
  explicit HeadlessPlayHost(std::string tempo = "32") { tempoBox = std::move(tempo); }

  std::string tempoText() override { return tempoBox; }
  void setTempoText(const std::string& text) override { tempoBox = tempoChanged ? tempoChanged(text) : text; }
  void setTempoBoxVisible(bool visible) override { tempoBoxVisible = visible; }
  void setMelamLabel(const std::string& caption) override { melamLabel = caption; }
  void selectEditorText(int editorPos, int length) override {
    selStart = editorPos;
    selLength = length;
  }
  void setBusyPointer(bool busy) override { busyPointer = busy; }
  void showPlayButtonReady() override { showButtonReady(kPlayButton); }

  std::string editorText() override { return editor; }
  int selectionStart() override { return selStart; }
  int selectionLength() override { return selLength; }
  void setEditorText(const std::string& text) override { editor = text; }
  void focusEditor() override {}
  void setShowPlayBlockChecked() override { showPlayBlock = true; }
  bool loopChecked() override {
    if (loopUncheckAfter == 0) loop = false;
    if (loopUncheckAfter > 0) --loopUncheckAfter;
    return loop;
  }
  void showButtonReady(PlayButton button) override { buttonEnabled[button] = true; }
  void showButtonDisabled(PlayButton button) override { buttonEnabled[button] = false; }
  void lockControlsForPlay() override { controlsLocked = true; }
  void unlockControlsAfterPlay() override { controlsLocked = false; }
  void setMelamPanelVisible(bool visible) override { melamPanelVisible = visible; }
  void setSruthiAdjustLabel(const std::string& caption) override { sruthiAdjustLabel = caption; }
  void readSwaraOptions(MelamState& melam) override { applySwaraSelection(melam, panel); }
  void refreshMelamLabel(MelamState& melam) override;

  std::string tempoBox;
  // The box's change handling, run when the text is set by program; returns the text it keeps.
  std::function<std::string(const std::string&)> tempoChanged;
  bool tempoBoxVisible = true;
  std::string melamLabel = "29";
  std::string editor;
  int selStart = 0;
  int selLength = 0;
  bool busyPointer = false;
  bool showPlayBlock = false;
  bool loop = false;
  int loopUncheckAfter = -1;  // when 0 or more: that many more reads find the box checked, then it unchecks
  std::array<bool, 3> buttonEnabled{true, true, true};
  bool controlsLocked = false;
  bool melamPanelVisible = true;
  std::string sruthiAdjustLabel;
  std::array<int16_t, 7> panel{0, 2, 2, 1, 0, 2, 2};
};

}  // namespace swarodi
