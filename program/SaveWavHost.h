#pragma once
// What the Save Wav command reads from and does to the main window. The names and signatures
// that PlayHost, DocumentHost and PlaybackHost also have are the same on purpose, so one window
// override serves them all.
#include <string>
#include <vector>

namespace swarodi {

class SaveWavHost {
 public:
  virtual ~SaveWavHost() = default;

  // The editor; positions 0-based.
  virtual std::string editorText() = 0;
  virtual int selectionStart() = 0;
  virtual int selectionLength() = 0;
  virtual std::string tempoText() = 0;
  virtual void focusEditor() = 0;
  virtual void setBusyPointer(bool busy) = 0;
  virtual void clearNoteCountLabel() = 0;
  virtual void checkSruthiVolumeItem(int index) = 0;
  // The notice panel picMsg with kSaveWavNotice, or hidden.
  virtual void setSaveWavNoticeVisible(bool visible) = 0;
  // The Play button's handler; with savingWav set it compiles and stops before playing.
  virtual void playClicked() = 0;
  // The play buttons and the locked controls back to their idle state.
  virtual void putControlsBack() = 0;
};

// The three lines of the notice shown while the Save Wav dialog is open.
extern const std::vector<std::string> kSaveWavNotice;

}  // namespace swarodi
