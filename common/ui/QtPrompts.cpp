#include "common/ui/QtPrompts.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

#include "common/StringLists.h"
#include "common/ui/Windows1252.h"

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

// "Name|*.ext|Name|*.*" into Qt's list of "Name (*.ext)".
QStringList qtFilters(const std::string& filter) {
  std::vector<std::string> parts;
  splitList(filter, '|', parts);
  QStringList filters;
  for (size_t i = 0; i + 1 < parts.size(); i += 2)
    filters << fromWindows1252(parts[i]) + " (" + fromWindows1252(parts[i + 1]).replace(';', ' ') + ")";
  return filters;
}

std::optional<std::string> chosenPath(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  if (path.isEmpty()) return std::nullopt;
  return toFileSystemText(path);
}
}  // namespace

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool saving) {
  dialog.setWindowTitle(fromWindows1252(request.title));
  dialog.setNameFilters(qtFilters(request.filter));
  dialog.setDirectory(fromFileSystemText(request.startFolder));
  // A pattern such as "*.swd" is what the filter already shows, not a name to propose.
  if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos)
    dialog.selectFile(fromFileSystemText(request.fileName));
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(fromWindows1252(request.defaultExtension));
    // A name typed without extension gets the one of the type chosen, so that type is written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      static const QRegularExpression single(R"(\(\*\.(\w+)\)$)");
      if (const auto match = single.match(filter); match.hasMatch()) dialog.setDefaultSuffix(match.captured(1));
    });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
}

PromptAnswer QtPrompts::message(const std::string& text, const std::optional<std::string>& title, PromptButtons buttons,
                                PromptIcon icon) {
  // Box texts come with CR LF (and a few LF CR) line ends; Qt wants plain line feeds.
  const QString shownText = fromFileSystemText(text).replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
  QMessageBox box(boxIcon(icon), fromFileSystemText(title.value_or(kProgramTitle)), shownText, standardButtons(buttons),
                  owner_);
  return answerFor(box.exec());
}

void QtPrompts::addNotice(QFileDialog& dialog) const {
  if (dialogNotice_.isEmpty()) return;
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // a native dialog takes no extra text
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (grid == nullptr) return;
  auto* notice = new QLabel(dialogNotice_, &dialog);
  notice->setObjectName("fileDialogNotice");
  notice->setFrameShape(QFrame::Box);
  grid->addWidget(notice, grid->rowCount(), 0, 1, grid->columnCount());
}

std::optional<std::string> QtPrompts::openFile(const FileDialogRequest& request) {
  QFileDialog dialog(owner_);
  configureFileDialog(dialog, request, false);
  addNotice(dialog);
  return chosenPath(dialog);
}

std::optional<std::string> QtPrompts::saveFile(const FileDialogRequest& request) {
  QFileDialog dialog(owner_);
  configureFileDialog(dialog, request, true);
  addNotice(dialog);
  return chosenPath(dialog);
}

}  // namespace swarodi
