// The practice log in the window: what a drill played through is kept per lesson or file in the
// user's data folder, never in the lesson or the document.
#include <QDate>

#include "app/ui/MainWindow.h"
#include "editing/PracticeSubject.h"

namespace swarodi {

void MainWindow::connectPractice() {
  practiceLog_ = std::make_unique<PracticeLogFile>(practiceLogPath());
  lessons_->progressOf = [this](int group, int row) {
    const PracticeRecord* record = practiceLog_->log().find(lessonPracticeKey(group, row));
    return record ? QString::fromStdString(progressCaption(*record)) : QString();
  };
  connect(menus_->progress, &QAction::triggered, this, &MainWindow::showProgressWindow);
  for (QAction* group : menus_->lessonGroups)
    connect(group, &QAction::triggered, this, &MainWindow::tellPracticeLogTrouble);
}

void MainWindow::logDrill(const DrillProgress& drill) {
  const std::optional<PracticeSubject> subject = practiceSubject(program_.document);
  if (!subject || !drill.anythingPlayed()) return;
  const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  practiceLog_->add(drill.record(subject->key, subject->name, today));
  lessons_->refreshProgress();
  if (progressWindow_ != nullptr && progressWindow_->isVisible()) progressWindow_->showLog(practiceLog_->log());
  tellPracticeLogTrouble();
}

void MainWindow::showProgressWindow() {
  if (progressWindow_ == nullptr) progressWindow_ = new ProgressWindow(this);
  progressWindow_->showLog(practiceLog_->log());
  progressWindow_->show();
  progressWindow_->raise();
  tellPracticeLogTrouble();
}

void MainWindow::tellPracticeLogTrouble() {
  if (const std::string message = practiceLog_->takeMessage(); !message.empty())
    prompts_->message(message, "Practice Log");
}

// In the top row's free end, after the sruthi adjustment.
void MainWindow::placeDrillLine() {
  const QRect after = sruthiAdjust_->geometry();
  const int left = after.left() + sruthiAdjust_->sizeHint().width() + 16;
  drillLine_->setGeometry(left, after.top(), std::max(0, client_->width() - left - 8), after.height());
}

}  // namespace swarodi
