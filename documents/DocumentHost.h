#pragma once
// What reading, writing and the file commands do to the main window. The names and signatures
// that PlayHost also has are the same on purpose, so one window override serves both.
#include <string>
#include <vector>

#include "raga/MelamModel.h"

namespace swarodi {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // The editor's text with "\n" line ends. Setting it runs the editor's change handling.
  virtual std::string editorText() = 0;
  virtual void setEditorText(const std::string& text) = 0;
  // False when some character of the editor has no byte in the file's code page.
  virtual bool editorTextFitsCodePage() = 0;
  virtual void focusEditor() = 0;
  // Setting the tempo box runs its change handling, as typing would.
  virtual std::string tempoText() = 0;
  virtual void setTempoText(const std::string& text) = 0;
  virtual void setTempoBoxVisible(bool visible) = 0;

  virtual void setMelamPanelVisible(bool visible) = 0;
  virtual void setMelamLabel(const std::string& caption) = 0;
  // The melam panel's choice into the model, and the model's variants onto the panel's buttons.
  virtual void readSwaraOptions(MelamState& melam) = 0;
  virtual void showMelamCode(const MelamState& melam) = 0;

  virtual void setWindowTitle(const std::string& title) = 0;
  virtual void clearNoteCountLabel() = 0;
  virtual void enableEditMenu() = 0;
  virtual void showPlayButtonReady() = 0;
  // mnuTal "&Thaalam (None)", "&No Thaalam" checked, the other two unchecked.
  virtual void showThaalamNone() = 0;
  // The notice panel picMsg with kSaveAsNotice, or hidden.
  virtual void setSaveAsNoticeVisible(bool visible) = 0;
  // mnuFarr_0 .. mnuFarr_3: item i gets captions[i]; item 0 hidden and the rest removed when empty.
  virtual void showRecentFiles(const std::vector<std::string>& captions) = 0;
};

// A window-less host that keeps what the window would show.
class HeadlessDocumentHost : public DocumentHost {
 public:
  std::string editorText() override { return editor; }
  void setEditorText(const std::string& text) override { editor = text; }
  bool editorTextFitsCodePage() override { return editorFitsCodePage; }
  void focusEditor() override { editorFocused = true; }
  std::string tempoText() override { return tempoBox; }
  void setTempoText(const std::string& text) override { tempoBox = text; }
  void setTempoBoxVisible(bool visible) override { tempoBoxVisible = visible; }
  void setMelamPanelVisible(bool visible) override { melamPanelVisible = visible; }
  void setMelamLabel(const std::string& caption) override { melamLabel = caption; }
  void readSwaraOptions(MelamState& melam) override;
  void showMelamCode(const MelamState& melam) override { panel = melam.SwaraVariants; }
  void setWindowTitle(const std::string& text) override { title = text; }
  void clearNoteCountLabel() override { noteCountLabel.clear(); }
  void enableEditMenu() override { editMenuEnabled = true; }
  void showPlayButtonReady() override { playButtonReady = true; }
  void showThaalamNone() override { thaalamCaption = "&Thaalam (None)"; }
  void setSaveAsNoticeVisible(bool visible) override { saveAsNoticeVisible = visible; }
  void showRecentFiles(const std::vector<std::string>& captions) override { recentCaptions = captions; }

  std::string editor;
  bool editorFitsCodePage = true;
  bool editorFocused = false;
  std::string tempoBox = "32";
  bool tempoBoxVisible = true;
  bool melamPanelVisible = true;
  std::string melamLabel = "29";
  std::array<int16_t, 7> panel{0, 2, 2, 1, 0, 2, 2};
  std::string title = "Swarodi";
  std::string noteCountLabel;
  bool editMenuEnabled = true;
  bool playButtonReady = false;
  std::string thaalamCaption;
  bool saveAsNoticeVisible = false;
  std::vector<std::string> recentCaptions;
};

// The three lines of the notice shown while the Save As dialog is open.
extern const std::vector<std::string> kSaveAsNotice;

}  // namespace swarodi
