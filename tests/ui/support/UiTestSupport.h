#pragma once
// Test doubles for the window's seams: prompts answered from a script, and a playback that
// records what the window asked of the device and can hold a play open until Stop.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/MainWindow.h"
#include "common/Prompts.h"
#include "sound/PlaybackControl.h"

namespace swarodi::test {

// Answers from a queue; a box nobody expected fails the running test instead of blocking.
class ScriptedPrompts : public Prompts {
 public:
  PromptAnswer message(const std::string& text, const std::optional<std::string>& title, PromptButtons,
                       PromptIcon) override {
    shown.push_back({text, title});
    if (answers.empty()) {
      QTest::qFail(("unexpected message: " + text).c_str(), __FILE__, __LINE__);
      return PromptAnswer::Ok;
    }
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> openFile(const FileDialogRequest& request) override { return fileAnswer(request); }
  std::optional<std::string> saveFile(const FileDialogRequest& request) override { return fileAnswer(request); }

  std::deque<PromptAnswer> answers;
  std::vector<ShownMessage> shown;
  // File dialogs: a chosen path, or nothing for Cancel.
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<FileDialogRequest> dialogs;
  std::function<void()> whileDialogOpen;

 private:
  std::optional<std::string> fileAnswer(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (whileDialogOpen) whileDialogOpen();
    if (fileAnswers.empty()) {
      QTest::qFail(("unexpected file dialog: " + request.title).c_str(), __FILE__, __LINE__);
      return std::nullopt;
    }
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
};

class FakePlayback : public PlaybackControl {
 public:
  void startPlayback() override {
    *playStopFlag = 0;
    ++plays;
    log.push_back("start");
    if (whilePlaying) whilePlaying();
    if (!holdUntilStopped) return;
    QElapsedTimer waited;
    waited.start();
    while (*playStopFlag == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  void pause() override { log.push_back("pause"); }
  void resume() override { log.push_back("resume"); }
  void stop() override {
    log.push_back("stop");
    *playStopFlag = 1;
  }
  void setVolume(uint32_t word) override { volumeWords.push_back(word); }
  bool volumeControlAvailable() override { return hasVolumeControl; }
  std::optional<EditorSelection> selectionAtPlayStart() override { return remembered; }

  int16_t* playStopFlag = nullptr;
  bool holdUntilStopped = false;
  std::function<void()> whilePlaying;
  int plays = 0;
  std::vector<std::string> log;
  std::vector<uint32_t> volumeWords;
  bool hasVolumeControl = true;
  std::optional<EditorSelection> remembered;
};

// A shown main window wired to the two doubles.
struct WindowFixture {
  ScriptedPrompts prompts;
  FakePlayback playback;
  std::unique_ptr<MainWindow> window;

  WindowFixture() {
    window = std::make_unique<MainWindow>(&prompts, &playback);
    playback.playStopFlag = &window->program().play.playStopFlag;
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowExposed(window.get())) QTest::qFail("window not shown", __FILE__, __LINE__);
  }

  template <typename T>
  T* find(const QString& name) const {
    T* found = window->findChild<T*>(name);
    if (found == nullptr) QTest::qFail(qPrintable("no " + name), __FILE__, __LINE__);
    return found;
  }
};

}  // namespace swarodi::test
