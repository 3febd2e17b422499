#pragma once
// The program's message boxes and file dialogs as Qt dialogs, owned by the main window.
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include "common/Prompts.h"

namespace swarodi {

// The request's filter, folder, proposed name, default extension and checks, on a Qt dialog.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool saving);

class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* owner) : owner_(owner) {}
  PromptAnswer message(const std::string& text, const std::optional<std::string>& title, PromptButtons buttons,
                       PromptIcon icon) override;
  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;
  // A notice the window shows beside it; the file dialogs repeat it, since they cover it. Empty
  // for none.
  void setDialogNotice(const QString& text) { dialogNotice_ = text; }

 private:
  void addNotice(QFileDialog& dialog) const;

  QPointer<QWidget> owner_;
  QString dialogNotice_;
};

}  // namespace swarodi
