#pragma once
// The sound menus as a play changes them: the fine-adjustment label and the Sruthi Vol menu.
#include <string>

namespace swarodi {

class SoundMenusView {
 public:
  virtual ~SoundMenusView() = default;
  virtual void setSruthiAdjustLabel(const std::string& caption) = 0;
  virtual void disableSruthiVolumeMenu() = 0;
  // Checks Sruthi Vol item index (0..9) and clears the others.
  virtual void checkSruthiVolumeItem(int index) = 0;
};

}  // namespace swarodi
