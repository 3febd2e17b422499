#pragma once
// The tempo box txtTempo.
#include <string>

namespace swarodi {

class TempoBoxView {
 public:
  virtual ~TempoBoxView() = default;
  virtual std::string tempoText() = 0;
  // Runs the box's own change handling, as typing would.
  virtual void setTempoText(const std::string& text) = 0;
  virtual void setTempoBoxVisible(bool visible) = 0;
};

}  // namespace swarodi
