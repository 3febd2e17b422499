#pragma once
// The melam panel with its option buttons and the melam label.
#include <string>

#include "raga/MelamModel.h"

namespace swarodi {

class MelamPanelView {
 public:
  virtual ~MelamPanelView() = default;
  virtual void setMelamLabel(const std::string& caption) = 0;
  virtual void setMelamPanelVisible(bool visible) = 0;
  // The panel's choice into the model (the option buttons' selected indices).
  virtual void readSwaraOptions(MelamState& melam) = 0;
  // The model's variants onto the panel's buttons.
  virtual void showMelamCode(const MelamState& melam) = 0;
  // The melam label's click: reads the panel, shows its melam number, marks the document changed.
  virtual void refreshMelamLabel(MelamState& melam) = 0;
};

}  // namespace swarodi
