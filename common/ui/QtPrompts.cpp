#include "common/ui/QtPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "common/StringLists.h"
#include "common/ui/Latin1.h"

namespace swarodi {

namespace {
// The default title of boxes that do not name their own.
const char* const kProgramTitle = "SWARODI";

QMessageBox::StandardButtons standardButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::Ok:
      return QMessageBox::Ok;
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Critical:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

PromptAnswer answerFor(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    case QMessageBox::Retry:
      return PromptAnswer::Retry;
    case QMessageBox::Cancel:
      return PromptAnswer::Cancel;
    default:
      return PromptAnswer::Ok;
  }
}

// "Name|*.ext|Name|*.*" into Qt's "Name (*.ext);;Name (*.*)".
QString qtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  splitList(filter, '|', parts);
  QStringList filters;
  for (size_t i = 0; i + 1 < parts.size(); i += 2)
    filters << fromLatin1(parts[i]) + " (" + fromLatin1(parts[i + 1]).replace(';', ' ') + ")";
  return filters.join(";;");
}

std::optional<std::string> chosenPath(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}
}  // namespace

PromptAnswer QtPrompts::message(const std::string& text, const std::optional<std::string>& title, PromptButtons buttons,
                                PromptIcon icon) {
  // Boxes text comes with CR LF line ends; Qt wants plain line feeds.
  const QString shownText = fromLatin1(text).replace("\r\n", "\n");
  QMessageBox box(boxIcon(icon), fromLatin1(title.value_or(kProgramTitle)), shownText, standardButtons(buttons),
                  owner_);
  return answerFor(box.exec());
}

std::optional<std::string> QtPrompts::openFile(const FileDialogRequest& request) {
  return chosenPath(QFileDialog::getOpenFileName(owner_, fromLatin1(request.title),
                                                 QString::fromStdString(request.startFolder + "/" + request.fileName),
                                                 qtFilter(request.filter)));
}

std::optional<std::string> QtPrompts::saveFile(const FileDialogRequest& request) {
  QFileDialog dialog(owner_, fromLatin1(request.title), QString::fromStdString(request.startFolder),
                     qtFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  dialog.selectFile(QString::fromStdString(request.fileName));
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return chosenPath(dialog.selectedFiles().front());
}

}  // namespace swarodi
