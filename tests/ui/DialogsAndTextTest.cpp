// The Qt side of the core's seams: texts crossing between widgets and the core's Windows-1252
// bytes, and a file dialog set up from the core's request.
#include <QComboBox>
#include <QFileDialog>
#include <QTest>

#include "common/ui/QtPrompts.h"
#include "common/ui/Windows1252.h"

using namespace swarodi;

class DialogsAndTextTest : public QObject {
  Q_OBJECT
 private slots:
  void everyByteSurvivesTheEditor();
  void charactersOutsideTheCodePage();
  void saveDialogFromTheRequest();
  void theChosenTypeGivesTheExtension();
  void openDialogFromTheRequest();
};

void DialogsAndTextTest::everyByteSurvivesTheEditor() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  const QString text = fromWindows1252(bytes);
  QCOMPARE(text.size(), qsizetype{256});
  QCOMPARE(toWindows1252(text), bytes);
  QCOMPARE(text[0x80], QChar(0x20AC));  // euro sign
  QCOMPARE(text[0x93], QChar(0x201C));  // left double quote
  QCOMPARE(text[0xE9], QChar(0x00E9));
}

void DialogsAndTextTest::charactersOutsideTheCodePage() {
  // One byte per UTF-16 unit, so editor positions stay the core's positions.
  QCOMPARE(toWindows1252(QString::fromUtf8("sa \u0938 ri \U0001D11E.")), std::string("sa ? ri ??."));
  QVERIFY(!fitsWindows1252(QString::fromUtf8("sa \u0938 ri")));
  QVERIFY(!fitsWindows1252(QString::fromUtf8("\U0001D11E")));
  QVERIFY(fitsWindows1252(fromWindows1252("sa \x80 ri \xE9?") + QChar::ParagraphSeparator));
}

void DialogsAndTextTest::saveDialogFromTheRequest() {
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = "SWARODI files|*.swd|All files|*.*";
  request.defaultExtension = "swd";
  request.startFolder = QDir::tempPath().toStdString();
  request.fileName = "*.swd";
  request.confirmOverwrite = true;
  QFileDialog dialog;
  configureFileDialog(dialog, request, true);
  QCOMPARE(dialog.windowTitle(), QString("Save As"));
  QCOMPARE(dialog.nameFilters(), (QStringList{"SWARODI files (*.swd)", "All files (*.*)"}));
  QCOMPARE(dialog.defaultSuffix(), QString("swd"));
  QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
  QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
  QCOMPARE(dialog.directory().absolutePath(), QDir::tempPath());

  request.confirmOverwrite = false;
  configureFileDialog(dialog, request, true);
  QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
}

void DialogsAndTextTest::theChosenTypeGivesTheExtension() {
  FileDialogRequest request;
  request.filter = " wave files|*.wav| FLAC files|*.flac|All files|*.*";
  request.defaultExtension = "wav";
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  configureFileDialog(dialog, request, true);
  // As the user picks a type from the dialog's list.
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  QVERIFY(types != nullptr);
  const auto choose = [types](int index) {
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(types->itemText(index));
  };
  choose(1);
  QCOMPARE(dialog.defaultSuffix(), QString("flac"));
  choose(2);
  QCOMPARE(dialog.defaultSuffix(), QString("flac"));
  choose(0);
  QCOMPARE(dialog.defaultSuffix(), QString("wav"));
}

void DialogsAndTextTest::openDialogFromTheRequest() {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = "SWARODI files|*.swd|All files|*.*";
  request.startFolder = QDir::tempPath().toStdString();
  request.mustExist = true;
  QFileDialog dialog;
  configureFileDialog(dialog, request, false);
  QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
  QCOMPARE(dialog.nameFilters().size(), qsizetype{2});
}

QTEST_MAIN(DialogsAndTextTest)
#include "DialogsAndTextTest.moc"
