#pragma once
// The File menu's recent-file items mnuFarr_0 .. mnuFarr_3: item 0 always there and hidden
// while the list is empty, the others made and removed as the list grows and shrinks.
#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

namespace swarodi {

class RecentFilesMenu : public QObject {
  Q_OBJECT
 public:
  // The items go into `menu` just above `end`.
  RecentFilesMenu(QMenu* menu, QAction* end);

  void show(const std::vector<std::string>& captions);
  const std::vector<QAction*>& items() const { return items_; }

 signals:
  void chosen(int index);

 private:
  QAction* addItem();

  QMenu* menu_;
  QAction* end_;
  std::vector<QAction*> items_;
};

}  // namespace swarodi
