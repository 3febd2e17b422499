#pragma once
// The long loops (compile, play, export) yield here so that Stop, Pause and the controls left
// enabled can act between their steps.
namespace swarodi {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void yield() = 0;
  // For a loop with nothing to do until the device moves on: waits up to maxMs for an event or
  // a wake(), handling what came. Without events to wait for, it only yields.
  virtual void waitForProgress(int maxMs) {
    (void)maxMs;
    yield();
  }
  // Any thread: ends a running waitForProgress early.
  virtual void wake() {}
};

// The command line has no events to process.
class NullPump : public EventPump {
 public:
  void yield() override {}
};

}  // namespace swarodi
