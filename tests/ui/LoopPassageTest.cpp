// Lessons > Practice > Loop Passage in the window: the practice track of the selection or the
// caret's line is what plays, the document, its text and its stored tempo are left as they were,
// and Stop ends the drill.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editing/PracticeTrack.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

namespace {
constexpr const char* kPiece = "sa ri ga ma |\npa da ni Sa ||";

// Fills frmPractice once it is up and presses button; false when it never opened.
bool drill(test::WindowFixture& f, const std::function<void(QWidget*)>& fill, const QString& button = "cmdPlay") {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || dialog->objectName() != "frmPractice") return;
    seen = true;
    fill(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    if (dialog->isVisible()) QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  });
  f.find<QAction>("mnuLoopPassage")->trigger();
  return seen;
}

void setUp(test::WindowFixture& f, int selectionStart, int selectionLength) {
  f.typeText(kPiece);
  f.find<QLineEdit>("txtTempo")->setText("40");
  f.window->selectEditorText(selectionStart, selectionLength);
  f.window->program().document.documentModified = 0;
}

std::string expectedTrack(const std::string& passage, const PracticePlan& plan) {
  std::string error;
  return buildPracticeTrack(passage, 40, plan, error)->text;
}
}  // namespace

class LoopPassageTest : public QObject {
  Q_OBJECT
 private slots:
  void playsThePracticeTrackAndLeavesTheDocument();
  void theCaretsLineIsThePassageWithoutASelection();
  void aPlanThatCannotPlayIsRefusedAndNothingPlays();
  void stopEndsTheDrill();
};

void LoopPassageTest::playsThePracticeTrackAndLeavesTheDocument() {
  test::WindowFixture f;
  setUp(f, 0, 13);
  QVERIFY(drill(f, [](QWidget* d) {
    d->findChild<QLineEdit*>("txtRepeats")->setText("2");
    d->findChild<QComboBox*>("cboSpeeds")->setCurrentIndex(3);
  }));
  PracticePlan plan;
  plan.repeats = 2;
  plan.speeds = {1, 2, 3};
  QCOMPARE(f.window->program().play.lastCompiledText, expectedTrack("sa ri ga ma |", plan));
  // 70 % of 40 is written to a quarter hundredth, which only a practice track's compile takes.
  QCOMPARE(int{f.window->program().table.blockTempoUnits[0]}, 916);
  QCOMPARE(f.playback().plays, 1);
  QVERIFY(!f.window->playing());
  QCOMPARE(f.find<QPlainTextEdit>("txtComp")->toPlainText(), QString(kPiece));
  QVERIFY(!f.window->documentModified());
  QCOMPARE(f.find<QLineEdit>("txtTempo")->text(), QString("40"));
  QCOMPARE(int{f.window->program().compiler.tempoUnits}, 640);
  QCOMPARE(f.window->selectionStart(), 0);
  QCOMPARE(f.window->selectionLength(), 13);
  // The editor's own text plays afresh afterwards.
  f.window->selectEditorText(0, 0);
  f.window->playClicked();
  QCOMPARE(f.window->program().play.lastCompiledText, std::string(kPiece));
}

void LoopPassageTest::theCaretsLineIsThePassageWithoutASelection() {
  test::WindowFixture f;
  setUp(f, 17, 0);
  QVERIFY(drill(f, [](QWidget* d) { d->findChild<QLineEdit*>("txtRepeats")->setText("1"); }));
  PracticePlan plan;
  QCOMPARE(f.window->program().play.lastCompiledText, expectedTrack("pa da ni Sa ||", plan));
  QCOMPARE(f.window->selectionStart(), 14);  // the passage stays marked
  QCOMPARE(f.window->selectionLength(), 14);
}

void LoopPassageTest::aPlanThatCannotPlayIsRefusedAndNothingPlays() {
  test::WindowFixture f;
  setUp(f, 0, 13);
  for (const auto& [repeats, reason] :
       {std::pair{"many", "The repeat count is a whole number"}, std::pair{"0", "The passage repeats 1..1000 times"}}) {
    f.prompts.answers = {PromptAnswer::Ok};
    QVERIFY(drill(f, [&](QWidget* d) { d->findChild<QLineEdit*>("txtRepeats")->setText(repeats); }));
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].text, std::string(reason));
    f.prompts.shown.clear();
  }
  QCOMPARE(f.playback().plays, 0);
  QVERIFY(!f.window->documentModified());
}

void LoopPassageTest::stopEndsTheDrill() {
  test::WindowFixture f;
  setUp(f, 0, 13);
  f.playback().holdUntilStopped = true;
  f.playback().whilePlaying = [&] {
    QVERIFY(f.window->playing());
    f.window->stopClicked();
  };
  QVERIFY(drill(f, [](QWidget* d) { d->findChild<QLineEdit*>("txtRepeats")->setText("50"); }));
  QCOMPARE(f.playback().log.back(), std::string("stop"));
  QVERIFY(!f.window->playing());
  QVERIFY(!f.window->documentModified());
  QCOMPARE(f.find<QLineEdit>("txtTempo")->text(), QString("40"));
  QCOMPARE(f.find<QPlainTextEdit>("txtComp")->toPlainText(), QString(kPiece));
}

QTEST_MAIN(LoopPassageTest)
#include "LoopPassageTest.moc"
