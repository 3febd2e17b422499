// The notices of Save As and Save Wav stay readable while their file dialogs are open: the
// dialog, which covers the window's notice panel, shows the same text.
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "support/UiTestSupport.h"

using namespace swarodi;

class FileDialogNoticeTest : public QObject {
  Q_OBJECT
 private slots:
  void noticeIsInsideTheDialog_data();
  void noticeIsInsideTheDialog();
};

void FileDialogNoticeTest::noticeIsInsideTheDialog_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("firstLine");
  QTest::newRow("Save As") << "mnuSaveas" << QString::fromStdString(kSaveAsNotice[0]);
  QTest::newRow("Save Wav") << "mnuSwav" << QString::fromStdString(kSaveWavNotice[0]);
}

void FileDialogNoticeTest::noticeIsInsideTheDialog() {
  QFETCH(QString, action);
  QFETCH(QString, firstLine);
  test::useStandInSoundDataWhenMissing();
  // The window's own Qt dialogs, answered by this test as a user would.
  MainWindow window(nullptr, [](const EngineWiring& wiring) {
    return std::make_unique<test::RecordingPlayback>(wiring, NullWaveOutConfig{}, systemBufferMemory());
  });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.findChild<QPlainTextEdit*>("txtComp")->setPlainText("sa ri ga ma");
  QString shownInDialog;
  bool panelShown = false;
  QTimer answer;
  connect(&answer, &QTimer::timeout, this, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // the export's question; no save before Open
      QAbstractButton* button = box->button(QMessageBox::Ok);
      (button != nullptr ? button : box->button(QMessageBox::No))->click();
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (auto* notice = dialog->findChild<QLabel*>("fileDialogNotice"); notice && notice->isVisible())
        shownInDialog = notice->text();
      panelShown = window.findChild<QWidget*>("picMsg")->isVisible();
      dialog->reject();
    }
  });
  answer.start(20);
  window.findChild<QAction*>(action)->trigger();
  QVERIFY(panelShown);
  QVERIFY2(shownInDialog.startsWith(firstLine), qPrintable(shownInDialog));
  QCOMPARE(shownInDialog.count('\n'), 2);
  QVERIFY(!window.findChild<QWidget*>("picMsg")->isVisible());

  // Other dialogs carry no notice.
  shownInDialog.clear();
  window.findChild<QAction*>("mnuOpen")->trigger();
  QVERIFY(shownInDialog.isEmpty());
}

QTEST_MAIN(FileDialogNoticeTest)
#include "FileDialogNoticeTest.moc"
