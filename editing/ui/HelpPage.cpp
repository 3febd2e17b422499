#include "editing/ui/HelpPage.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

namespace swarodi {

void openHelpPage(QWidget* parent, const std::filesystem::path& page, Prompts& prompts) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(page, ignored)) {
    prompts.message("File " + page.string() + " not found");
    return;
  }
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  if (QDesktopServices::openUrl(url)) return;
  auto* browser = new QTextBrowser(parent);
  browser->setWindowFlag(Qt::Window);
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setObjectName("helpPageWindow");
  browser->setOpenExternalLinks(true);
  QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                   [browser] { browser->setWindowTitle(browser->documentTitle()); });
  browser->setSource(url);
  browser->resize(640, 480);
  browser->show();
}

}  // namespace swarodi
