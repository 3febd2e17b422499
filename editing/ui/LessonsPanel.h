#pragma once
// The lessons panel fraLessons: a group's rows of lesson, melam and thaalam labels, the
// instruction, the web-site label shown with the Varnams and the navigation labels lblOth.
// It places and fills itself; what a click on a lesson does is the window's.
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <functional>

#include "editing/LessonTables.h"

namespace swarodi {

class LessonsPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit LessonsPanel(QWidget* parent);

  void showLessonGroup(int group);
  int lessonGroup() const { return lessonGroup_; }
  // What the practice log says of row 1..10 of group 0..4, "" for nothing; asked each time a
  // group shows.
  std::function<QString(int group, int row)> progressOf = [](int, int) { return QString(); };
  void refreshProgress();

 signals:
  void lessonClicked(int group, int row);
  void webSiteClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* addLabel(const QString& caption, const QString& name, int left, int top, int width, int height = 255);
  QLabel* addLink(const QString& caption, const QString& name, int left, int top, int width, int height = 255);
  void lineUpNavigation();
  void layOut();

  int lessonGroup_ = 0;
  std::array<QLabel*, kLessonRowCount> lessons_{};
  std::array<QLabel*, kLessonRowCount> melams_{};
  std::array<QLabel*, kLessonRowCount> thaalams_{};
  std::array<QLabel*, kLessonRowCount> progress_{};
  QLabel* instruction_ = nullptr;
  QLabel* webSite_ = nullptr;
  QLabel* clickToGoTo_ = nullptr;
  std::array<QLabel*, kLessonCloseLabel + 1> navigation_{};
};

}  // namespace swarodi
