#include "app/ui/RecentFilesMenu.h"

#include "common/ui/Windows1252.h"

namespace swarodi {

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* end) : QObject(menu), menu_(menu), end_(end) {
  addItem()->setVisible(false);
}

QAction* RecentFilesMenu::addItem() {
  const int index = static_cast<int>(items_.size());
  auto* item = new QAction(menu_);
  item->setObjectName(QStringLiteral("mnuFarr_%1").arg(index));
  menu_->insertAction(end_, item);
  connect(item, &QAction::triggered, this, [this, index] { emit chosen(index); });
  items_.push_back(item);
  return item;
}

void RecentFilesMenu::show(const std::vector<std::string>& captions) {
  while (items_.size() < captions.size()) addItem();
  while (items_.size() > std::max<size_t>(captions.size(), 1)) {
    delete items_.back();
    items_.pop_back();
  }
  for (size_t i = 0; i < captions.size(); ++i) items_[i]->setText(fromFileSystemText(captions[i]));
  items_[0]->setVisible(!captions.empty());
  if (captions.empty()) items_[0]->setText({});
}

}  // namespace swarodi
