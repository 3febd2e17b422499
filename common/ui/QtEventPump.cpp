#include "common/ui/QtEventPump.h"

#include <QCoreApplication>

namespace swarodi {

QtEventPump::QtEventPump(int intervalMs) : intervalMs_(intervalMs) {
  sinceLastProcessing_.start();
}

void QtEventPump::yield() {
  if (sinceLastProcessing_.elapsed() < intervalMs_) return;
  QCoreApplication::processEvents();
  sinceLastProcessing_.restart();
}

}  // namespace swarodi
