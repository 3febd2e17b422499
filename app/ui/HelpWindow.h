#pragma once
// The program's own help viewer, for a desktop with nothing to show HTML: the book's pages with
// Back, Forward and Contents.
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

namespace swarodi {

class HelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  HelpWindow(QWidget* owner, const QUrl& index);
  // Shows the entry page, or another page, and brings the window forward.
  void showContents();
  void showPage(const QUrl& page);
  QTextBrowser* browser() const { return browser_; }

 private:
  QUrl index_;
  QTextBrowser* browser_;
};

}  // namespace swarodi
