#pragma once
// frmProgress, Practice > Progress: every lesson and file in the practice log, with the highest
// ramp tempo played through, the speeds practised and the last day of practice.
#include <QDialog>
#include <QTableWidget>

#include "editing/PracticeLog.h"

namespace swarodi {

class ProgressWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressWindow(QWidget* parent);
  void showLog(const PracticeLog& log);

 private:
  QTableWidget* table_ = nullptr;
};

}  // namespace swarodi
