#pragma once
// What the playback driver and the play buttons do to the main window beyond play preparation's
// host: the Pause button's picture, the Sruthi Vol menu and the directive display.
#include <string>
#include <vector>

namespace swarodi {

class PlaybackHost {
 public:
  virtual ~PlaybackHost() = default;
  // "resume.bmp" while paused, "pause.bmp" otherwise.
  virtual void showPausePicture(bool paused) = 0;
  virtual void disableSruthiVolumeMenu() = 0;
  // Checks Sruthi Vol item index (0..9) and clears the others.
  virtual void checkSruthiVolumeItem(int index) = 0;
  // Shows the tempo and melam that the directives of a highlighted text set.
  virtual void applyDirectivesForDisplay(const std::string& text) = 0;
};

// A window-less host that remembers what it was told.
class HeadlessPlaybackHost : public PlaybackHost {
 public:
  void showPausePicture(bool paused) override { pausePictureShowsResume = paused; }
  void disableSruthiVolumeMenu() override { sruthiVolumeMenuEnabled = false; }
  void checkSruthiVolumeItem(int index) override { checkedSruthiVolumeItem = index; }
  void applyDirectivesForDisplay(const std::string& text) override { directiveTexts.push_back(text); }

  bool pausePictureShowsResume = false;
  bool sruthiVolumeMenuEnabled = true;
  int checkedSruthiVolumeItem = -1;
  std::vector<std::string> directiveTexts;
};

}  // namespace swarodi
