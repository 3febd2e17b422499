#pragma once
// frmEcho: echo on or off, the delay and the five strengths, each a box with its scroll bar. It
// closes only through its buttons; Restore Defaults fills the designed values and confirms them.
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "sound/EchoRules.h"

namespace swarodi {

class EchoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit EchoDialog(QWidget* parent);

  // Every opening shows the stored values.
  void showChoice(const EchoChoice& choice);
  EchoChoice choice() const;

 private:
  void pairBoxAndBar(QLineEdit* box, QScrollBar* bar, EchoBoxRule (*rule)(const std::string&));

  QRadioButton* on_ = nullptr;
  QRadioButton* off_ = nullptr;
  QLineEdit* delayBox_ = nullptr;
  QScrollBar* delayBar_ = nullptr;
  std::array<QLineEdit*, 5> strengthBoxes_{};
  std::array<QScrollBar*, 5> strengthBars_{};
};

}  // namespace swarodi
