#include "app/cli/PlayScript.h"

#include <csignal>
#include <thread>

namespace swarodi::cli {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void onInterrupt(int) {
  interrupted = 1;
}
constexpr auto kIdleSleep = std::chrono::milliseconds(5);
}  // namespace

void PlayScript::catchInterrupt() {
  std::signal(SIGINT, onInterrupt);
}

double PlayScript::secondsSinceStart() {
  const auto now = std::chrono::steady_clock::now();
  if (!start_) start_ = now;
  return std::chrono::duration<double>(now - *start_).count();
}

void PlayScript::yield() {
  const double seconds = secondsSinceStart();
  if (!stopped && (interrupted || (stopAfterSeconds && seconds >= *stopAfterSeconds))) {
    stopped = true;
    stop_();
    return;
  }
  if (pauseAtSeconds && pauses == 0 && seconds >= *pauseAtSeconds) {
    ++pauses;
    pause_();
  } else if (pauses == 1 && resumes == 0 && seconds >= resumeAtSeconds) {
    ++resumes;
    pause_();
  }
  if (header_ != nullptr && !header_->done()) std::this_thread::sleep_for(kIdleSleep);
}

}  // namespace swarodi::cli
