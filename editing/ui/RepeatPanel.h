#pragma once
// frmRepeat, Practice > Repeat After Me: what to do now (listen, then sing the phrase back) and
// the answers so far, one line each.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <string>

namespace swarodi {

class RepeatPanel : public QDialog {
  Q_OBJECT
 public:
  explicit RepeatPanel(QWidget* parent);

  void begin();
  void showCue(const std::string& cue);
  void addAnswer(const std::string& line);
  void showEnd(const std::string& line);

 private:
  QLabel* cue_ = nullptr;
  QListWidget* answers_ = nullptr;
};

}  // namespace swarodi
