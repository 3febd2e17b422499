#pragma once
// Help > Swarodi Help and F1: the help book's entry page through the desktop, or, when the
// desktop has nothing to open it with, in a browser window of the program's own. Other pages of
// the book (the lessons panel's link) open the same way.
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/ui/HelpWindow.h"
#include "common/Prompts.h"

namespace swarodi {

class HelpCommand {
 public:
  HelpCommand(QWidget* owner, Prompts& prompts);
  ~HelpCommand();

  void openHelp();
  void openPage(const std::filesystem::path& page);
  // Hands a page to the desktop; false when the desktop has nothing to open it with.
  std::function<bool(const QUrl&)> openThroughDesktop;
  // The program's own help window, once the desktop could not show the book.
  HelpWindow* helpWindow() const { return window_; }

 private:
  QWidget* owner_;
  Prompts& prompts_;
  QPointer<HelpWindow> window_;
};

}  // namespace swarodi
