#include "app/ui/HelpWindow.h"

#include <QAction>
#include <QToolBar>

namespace swarodi {

HelpWindow::HelpWindow(QWidget* owner, const QUrl& index)
    : QMainWindow(owner, Qt::Window), index_(index), browser_(new QTextBrowser(this)) {
  setObjectName("frmHelp");
  setWindowTitle("Swarodi Help");
  browser_->setObjectName("txtHelp");
  browser_->setOpenExternalLinks(true);
  setCentralWidget(browser_);
  QToolBar* bar = addToolBar("Help");
  bar->setMovable(false);
  QAction* back = bar->addAction("< &Back", browser_, &QTextBrowser::backward);
  QAction* forward = bar->addAction("&Forward >", browser_, &QTextBrowser::forward);
  bar->addAction("&Contents", this, &HelpWindow::showContents);
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? "Swarodi Help" : "Swarodi Help - " + title);
  });
  resize(760, 640);
}

void HelpWindow::showContents() {
  showPage(index_);
}

void HelpWindow::showPage(const QUrl& page) {
  browser_->setSource(page);
  show();
  raise();
  activateWindow();
}

}  // namespace swarodi
