#pragma once
// Yields to the Qt event loop, but at most once every few milliseconds: the compile yields at
// every character, and processing events that often would cost more than the compile.
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTimer>

#include "common/EventPump.h"

namespace swarodi {

class QtEventPump : public EventPump {
 public:
  explicit QtEventPump(int intervalMs = 4);
  void yield() override;
  void waitForProgress(int maxMs) override;
  void wake() override;

 private:
  QElapsedTimer sinceLastProcessing_;
  QTimer waitLimit_;                            // its firing ends a wait that nothing else ended
  QAbstractEventDispatcher* const dispatcher_;  // the window thread's; outlives the pump
  int intervalMs_;
};

}  // namespace swarodi
