#pragma once
// The long loops (compile, play, export) yield here so that Stop, Pause and the controls left
// enabled can act between their steps.
namespace swarodi {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void yield() = 0;
};

// The command line has no events to process.
class NullPump : public EventPump {
 public:
  void yield() override {}
};

}  // namespace swarodi
