#include "common/ui/QtEventPump.h"

#include <QCoreApplication>

namespace swarodi {

QtEventPump::QtEventPump(int intervalMs) : dispatcher_(QAbstractEventDispatcher::instance()), intervalMs_(intervalMs) {
  sinceLastProcessing_.start();
  waitLimit_.setSingleShot(true);
}

void QtEventPump::yield() {
  if (sinceLastProcessing_.elapsed() < intervalMs_) return;
  QCoreApplication::processEvents();
  sinceLastProcessing_.restart();
}

void QtEventPump::waitForProgress(int maxMs) {
  waitLimit_.start(maxMs);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  waitLimit_.stop();
  sinceLastProcessing_.restart();
}

void QtEventPump::wake() {
  if (dispatcher_ != nullptr) dispatcher_->wakeUp();
}

}  // namespace swarodi
