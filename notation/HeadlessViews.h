#pragma once
// Window-less stand-ins for the editor, the tempo box, the melam panel and the play buttons that
// keep what the window would show; the command line and the tests combine them into hosts.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "notation/EditorView.h"
#include "notation/MelamPanelView.h"
#include "notation/PlayButtonsView.h"
#include "notation/TempoBoxView.h"

namespace swarodi {

class HeadlessEditor : public virtual EditorView {
 public:
  std::string editorText() override { return editor; }
  void setEditorText(const std::string& text) override { editor = text; }
  bool editorTextFitsCodePage() override { return editorFitsCodePage; }
  int selectionStart() override { return selStart; }
  int selectionLength() override { return selLength; }
  void selectEditorText(int editorPos, int length) override {
    selStart = editorPos;
    selLength = length;
  }
  void focusEditor() override { editorFocused = true; }
  void applyDirectivesForDisplay(const std::string& text) override { directiveTexts.push_back(text); }

  std::string editor;
  bool editorFitsCodePage = true;
  int selStart = 0;
  int selLength = 0;
  bool editorFocused = false;
  std::vector<std::string> directiveTexts;
};

class HeadlessTempoBox : public virtual TempoBoxView {
 public:
  std::string tempoText() override { return tempoBox; }
  void setTempoText(const std::string& text) override { tempoBox = tempoChanged ? tempoChanged(text) : text; }
  void setTempoBoxVisible(bool visible) override { tempoBoxVisible = visible; }

  std::string tempoBox = "32";
  // The box's change handling, run when the text is set by program; returns the text it keeps.
  std::function<std::string(const std::string&)> tempoChanged;
  bool tempoBoxVisible = true;
};

class HeadlessMelamPanel : public virtual MelamPanelView {
 public:
  void setMelamLabel(const std::string& caption) override { melamLabel = caption; }
  void setMelamPanelVisible(bool visible) override { melamPanelVisible = visible; }
  void readSwaraOptions(MelamState& melam) override { applySwaraSelection(melam, panel); }
  void showMelamCode(const MelamState& melam) override { panel = melam.SwaraVariants; }
  void refreshMelamLabel(MelamState& melam) override;

  std::string melamLabel = "29";
  bool melamPanelVisible = true;
  std::array<int16_t, 7> panel{0, 2, 2, 1, 0, 2, 2};
};

class HeadlessPlayButtons : public virtual PlayButtonsView {
 public:
  void showButtonReady(PlayButton button) override {
    buttonEnabled[button] = true;
    if (button == kPlayButton) playButtonReady = true;
  }
  void showButtonDisabled(PlayButton button) override { buttonEnabled[button] = false; }
  void showPausePicture(bool paused) override { pausePictureShowsResume = paused; }
  void lockControlsForPlay() override { controlsLocked = true; }
  void unlockControlsAfterPlay() override { controlsLocked = false; }
  void setShowPlayBlockChecked() override { showPlayBlock = true; }
  bool loopChecked() override {
    if (loopUncheckAfter == 0) loop = false;
    if (loopUncheckAfter > 0) --loopUncheckAfter;
    return loop;
  }
  void setBusyPointer(bool busy) override { busyPointer = busy; }

  std::array<bool, 3> buttonEnabled{true, true, true};
  bool playButtonReady = false;  // told at least once that Play is ready
  bool pausePictureShowsResume = false;
  bool controlsLocked = false;
  bool showPlayBlock = false;
  bool loop = false;
  int loopUncheckAfter = -1;  // when 0 or more: that many more reads find the box checked, then it unchecks
  bool busyPointer = false;
};

}  // namespace swarodi
