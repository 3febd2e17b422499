// The melam panel: the Ri and Da rules, the label, the list of 72 and Select Melam.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/UiTestSupport.h"

using namespace swarodi;

class MelamPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void pairRules_data();
  void pairRules();
  void optionChangesLabelButNotMelamNumber();
  void listRowsAndChoosing();
  void selectMelamOpensAndClosesTheList();
};

QRadioButton* option(test::WindowFixture& f, const QString& name) {
  return f.find<QRadioButton>(name);
}

void MelamPanelTest::pairRules_data() {
  QTest::addColumn<QString>("lowerFirst");  // selected before the upper click
  QTest::addColumn<QString>("upper");
  QTest::addColumn<QString>("lowerAfter");
  QTest::addColumn<bool>("enabled2");
  QTest::addColumn<bool>("enabled3");
  QTest::newRow("SuddhaGa forces SuddhaRi") << "optRi_3"
                                            << "optGa_0"
                                            << "optRi_1" << false << false;
  QTest::newRow("SaadhaGa moves ShadsruRi") << "optRi_3"
                                            << "optGa_1"
                                            << "optRi_2" << true << false;
  QTest::newRow("SaadhaGa keeps SuddhaRi") << "optRi_1"
                                           << "optGa_1"
                                           << "optRi_1" << true << false;
  QTest::newRow("AntharaGa frees all") << "optRi_1"
                                       << "optGa_2"
                                       << "optRi_1" << true << true;
  QTest::newRow("KaisikiNi moves ShadsruDa") << "optDa_3"
                                             << "optNi_1"
                                             << "optDa_2" << true << false;
  QTest::newRow("SuddhaNi forces SuddhaDa") << "optDa_2"
                                            << "optNi_0"
                                            << "optDa_1" << false << false;
}

void MelamPanelTest::pairRules() {
  QFETCH(QString, lowerFirst);
  QFETCH(QString, upper);
  QFETCH(QString, lowerAfter);
  QFETCH(bool, enabled2);
  QFETCH(bool, enabled3);
  test::WindowFixture f;
  const QString swara = lowerFirst.left(6);                                                     // "optRi_"
  if (upper.endsWith("_2")) QTest::mouseClick(option(f, upper.left(6) + "0"), Qt::LeftButton);  // start from a change
  QTest::mouseClick(option(f, lowerFirst), Qt::LeftButton);
  QTest::mouseClick(option(f, upper), Qt::LeftButton);
  QVERIFY(option(f, lowerAfter)->isChecked());
  QCOMPARE(option(f, swara + "2")->isEnabled(), enabled2);
  QCOMPARE(option(f, swara + "3")->isEnabled(), enabled3);
  QVERIFY(option(f, swara + "1")->isEnabled());
  // The selected button of each group is drawn cyan, the others white.
  QCOMPARE(option(f, lowerAfter)->palette().color(QPalette::Window), QColor(192, 255, 255));
  QCOMPARE(option(f, upper)->palette().color(QPalette::Window), QColor(192, 255, 255));
  QCOMPARE(option(f, lowerFirst == lowerAfter ? swara + "2" : lowerFirst)->palette().color(QPalette::Window),
           QColor(255, 255, 255));
}

void MelamPanelTest::optionChangesLabelButNotMelamNumber() {
  test::WindowFixture f;
  QLabel* label = f.find<QLabel>("lblMelam");
  QCOMPARE(label->text(), QString("29"));
  QCOMPARE(f.window->program().melam.MelamCode, std::string("0221022"));
  f.window->program().play.compiledTextValid = true;
  QTest::mouseClick(option(f, "optRi_3"), Qt::LeftButton);
  QTest::mouseClick(option(f, "optGa_0"), Qt::LeftButton);
  QCOMPARE(label->text(), QString(" 5"));
  QCOMPARE(f.window->program().melam.melamNumber, int16_t{0});
  QCOMPARE(f.window->program().play.compiledTextValid, int16_t{0});
  QVERIFY(f.window->documentModified());
}

void MelamPanelTest::listRowsAndChoosing() {
  test::WindowFixture f;
  auto* list = f.find<QListWidget>("lstMelam");
  QCOMPARE(list->count(), 72);
  QCOMPARE(list->item(0)->text(), QString("Kanakaangi- 1"));
  QCOMPARE(list->item(16)->text(), QString("Sooryakaantham - 17"));
  QCOMPARE(list->item(28)->text(), QString("Dheerasankaraabharanam- 29"));
  QCOMPARE(list->item(71)->text(), QString("Rasikapriya- 72"));

  QTest::mouseClick(f.find<QPushButton>("cmdMelam"), Qt::LeftButton);
  QVERIFY(list->isVisible());
  list->setCurrentRow(64);
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(!list->isVisible());
  for (const char* name : {"optRi_2", "optGa_2", "optMa_2", "optDa_2", "optNi_2"})
    QVERIFY2(option(f, name)->isChecked(), name);
  QCOMPARE(f.find<QLabel>("lblMelam")->text(), QString("65"));
  QCOMPARE(f.window->program().melam.melamNumber, int16_t{65});
  QCOMPARE(f.window->program().melam.MelamCode, std::string("0222022"));

  // A code whose Ri the current Ga forbids: the buttons still follow it.
  QTest::mouseClick(f.find<QPushButton>("cmdMelam"), Qt::LeftButton);
  list->setCurrentRow(0);  // Kanakaangi: SuddhaRi SuddhaGa SuddhaMa SuddhaDa SuddhaNi
  list->scrollToTop();
  const QPoint row0 = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row0);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row0);
  for (const char* name : {"optRi_1", "optGa_0", "optMa_1", "optDa_1", "optNi_0"})
    QVERIFY2(option(f, name)->isChecked(), name);
  QVERIFY(!option(f, "optRi_2")->isEnabled());
  QCOMPARE(f.find<QLabel>("lblMelam")->text(), QString("1"));
}

void MelamPanelTest::selectMelamOpensAndClosesTheList() {
  test::WindowFixture f;
  auto* list = f.find<QListWidget>("lstMelam");
  auto* button = f.find<QPushButton>("cmdMelam");
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(list->isVisible());
  QCOMPARE(list->currentRow(), 28);
  QCOMPARE(f.window->program().melam.melamNumber, int16_t{29});
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(!list->isVisible());
  // A blank label (a melam directive played) opens the list with no row chosen; Enter then does nothing.
  f.find<QLabel>("lblMelam")->setText(" ");
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(list->selectedItems().isEmpty());
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(list->isVisible());
  QCOMPARE(f.window->program().melam.melamNumber, int16_t{0});
  // Esc closes it.
  QTest::keyClick(list, Qt::Key_Escape);
  QVERIFY(!list->isVisible());
}

QTEST_MAIN(MelamPanelTest)
#include "MelamPanelTest.moc"
