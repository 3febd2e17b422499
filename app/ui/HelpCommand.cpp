#include "app/ui/HelpCommand.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/HelpBook.h"
#include "common/ui/Windows1252.h"

namespace swarodi {

HelpCommand::HelpCommand(QWidget* owner, Prompts& prompts)
    : openThroughDesktop([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      owner_(owner),
      prompts_(prompts) {}

HelpCommand::~HelpCommand() {
  delete browser_;
}

void HelpCommand::openHelp() {
  const std::filesystem::path index = helpIndexPath();
  if (const auto missing = missingHelpMessage(index)) {
    prompts_.message(*missing, "SWARODI");
    return;
  }
  const QUrl url = QUrl::fromLocalFile(fromFileSystemText(index.string()));
  if (!openThroughDesktop(url)) showInOwnWindow(url);
}

void HelpCommand::showInOwnWindow(const QUrl& index) {
  if (browser_ == nullptr) {
    browser_ = new QTextBrowser(owner_);
    browser_->setWindowFlag(Qt::Window);
    browser_->setObjectName("frmHelp");
    browser_->setWindowTitle("Swarodi Help");
    browser_->setOpenExternalLinks(true);
    browser_->resize(760, 640);
    QObject::connect(browser_, &QTextBrowser::sourceChanged, browser_, [browser = browser_.data()] {
      const QString title = browser->documentTitle();
      browser->setWindowTitle(title.isEmpty() ? "Swarodi Help" : "Swarodi Help - " + title);
    });
  }
  browser_->setSource(index);
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

}  // namespace swarodi
