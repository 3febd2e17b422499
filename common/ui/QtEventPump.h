#pragma once
// Yields to the Qt event loop, but at most once every few milliseconds: the compile yields at
// every character, and processing events that often would cost more than the compile.
#include <QElapsedTimer>

#include "common/EventPump.h"

namespace swarodi {

class QtEventPump : public EventPump {
 public:
  explicit QtEventPump(int intervalMs = 4);
  void yield() override;

 private:
  QElapsedTimer sinceLastProcessing_;
  int intervalMs_;
};

}  // namespace swarodi
