#pragma once
// What play preparation, the playback driver and the Pause and Stop buttons read from and show on
// the window: the compile's views and the sound menus.
#include <string>

#include "notation/CompileHost.h"
#include "notation/HeadlessViews.h"
#include "sound/SoundMenusView.h"

namespace swarodi {

class PlayHost : public CompileHost, public virtual SoundMenusView {};

class HeadlessSoundMenus : public virtual SoundMenusView {
 public:
  void setSruthiAdjustLabel(const std::string& caption) override { sruthiAdjustLabel = caption; }
  void disableSruthiVolumeMenu() override { sruthiVolumeMenuEnabled = false; }
  void checkSruthiVolumeItem(int index) override { checkedSruthiVolumeItem = index; }

  std::string sruthiAdjustLabel;
  bool sruthiVolumeMenuEnabled = true;
  int checkedSruthiVolumeItem = -1;
};

// A window-less host: an editor text with a selection, the panel as variants, the Loop box.
class HeadlessPlayHost : public PlayHost,
                         public HeadlessEditor,
                         public HeadlessTempoBox,
                         public HeadlessMelamPanel,
                         public HeadlessPlayButtons,
                         public HeadlessSoundMenus {
 public:
  explicit HeadlessPlayHost(std::string tempo = "32") { tempoBox = std::move(tempo); }
};

}  // namespace swarodi
