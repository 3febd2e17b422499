// A Loop Passage drill of a lesson on the null device: the strip follows the repeat heard, the
// passage stays marked, and what was played through is logged in the user's data folder; a new
// window (a restart) shows it in the lessons panel and the Progress window. A damaged log is told
// once and set aside.
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <set>

#include "editing/PracticeLog.h"
#include "common/RegularFileRead.h"
#include "common/ui/ReadableColours.h"
#include "editing/PracticeLogFile.h"
#include "support/UiTestSupport.h"
#include "thaalam/ui/ThaalamStrip.h"

using namespace swarodi;

namespace {
constexpr const char* kFirstLine = "sa ri ga ma | pa da | ni Sa ||";

// Sarali Varisai, its first line drilled twice in all three speeds at the default ramp.
void drillSarali(test::WindowFixture& f) {
  f.find<QAction>("mnuLessons_0")->trigger();
  QTest::mouseClick(f.find<QLabel>("lblLesson_1"), Qt::LeftButton);
  const int at = static_cast<int>(f.window->editorText().find(kFirstLine));
  QVERIFY(at > 0);
  f.window->selectEditorText(at, static_cast<int>(std::string_view(kFirstLine).size()));
  // Faster than the lesson's own, so that the ramp's tempi stay within what a directive holds.
  f.find<QLineEdit>("txtTempo")->setText("40");
  f.window->program().document.documentModified = false;
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog != nullptr && dialog->objectName() == "frmPractice");
    dialog->findChild<QLineEdit*>("txtRepeats")->setText("2");
    dialog->findChild<QComboBox*>("cboSpeeds")->setCurrentIndex(3);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPlay"), Qt::LeftButton);
  });
  f.find<QAction>("mnuLoopPassage")->trigger();
}

QString today() { return QDate::currentDate().toString(Qt::ISODate); }
}  // namespace

class PracticeProgressTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void aDrillPlayedThroughIsLoggedAndShownAfterARestart();
  void aStoppedDrillKeepsOnlyWhatWasPlayedThrough();
  void withoutTheStripTheTopRowShowsTheRepeat();
  void aDamagedLogIsToldOnceAndSetAside();
  void theProgressReadsOnLightAndDarkPalettes();

 private:
  std::unique_ptr<QTemporaryDir> data_;
};

void PracticeProgressTest::init() {
  data_ = std::make_unique<QTemporaryDir>();
  qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
}

void PracticeProgressTest::aDrillPlayedThroughIsLoggedAndShownAfterARestart() {
  {
    test::WindowFixture f;
    std::set<QString> captions;
    bool passageMarked = true;
    int at = -1;
    // The null device hears a block at each yield; the follower looks then, as its timer would.
    f.playback().everyYield = [&] {
      f.window->findChild<PlayFollower*>()->follow();
      const QString caption = f.find<ThaalamStrip>("picThaalam")->drillCaption();
      if (!caption.isEmpty()) captions.insert(caption);
      if (at < 0) at = f.window->selectionStart();
      passageMarked = passageMarked && f.window->selectionStart() == at &&
                      f.window->selectionLength() == static_cast<int>(std::string_view(kFirstLine).size());
    };
    drillSarali(f);
    QVERIFY(!f.window->playing());
    QVERIFY(passageMarked);
    // 70 % of the box's 40 is a directive of 57, an aksharam of 0.57 s at Sarali's one note an
    // aksharam: 105 bpm; 75 % is 53, 113 bpm.
    QStringList seen(captions.begin(), captions.end());
    QCOMPARE(seen, (QStringList{"Repeat 1 of 2 \u00B7 speed 1 \u00B7 70 % \u00B7 105 bpm",
                                "Repeat 1 of 2 \u00B7 speed 2 \u00B7 70 % \u00B7 105 bpm",
                                "Repeat 1 of 2 \u00B7 speed 3 \u00B7 70 % \u00B7 105 bpm",
                                "Repeat 2 of 2 \u00B7 speed 1 \u00B7 75 % \u00B7 113 bpm",
                                "Repeat 2 of 2 \u00B7 speed 2 \u00B7 75 % \u00B7 113 bpm",
                                "Repeat 2 of 2 \u00B7 speed 3 \u00B7 75 % \u00B7 113 bpm"}));
    QCOMPARE(f.find<ThaalamStrip>("picThaalam")->drillCaption(), QString());
    QVERIFY(!f.find<QLabel>("lblDrill")->isVisible());
    // The lesson itself is untouched.
    QVERIFY(!f.window->documentModified());
  }
  const auto read = readRegularFile(practiceLogPath(), 1 << 20);
  const PracticeLogParse parse = PracticeLog::parse(read.bytes);
  QCOMPARE(parse.damage, std::string());
  QCOMPARE(parse.log.records().size(), size_t(1));
  QCOMPARE(parse.log.records()[0].highestPercent, 75.0);

  test::WindowFixture restarted;
  const QString shown = "75 % \u00B7 1 2 3 \u00B7 " + today();
  restarted.find<QAction>("mnuLessons_0")->trigger();
  QCOMPARE(restarted.find<QLabel>("lblProgress_1")->text(), shown);
  QVERIFY(restarted.find<QLabel>("lblProgress_1")->isVisible());
  QCOMPARE(restarted.find<QLabel>("lblProgress_2")->text(), QString());
  restarted.find<QAction>("mnuProgress")->trigger();
  auto* table = restarted.window->findChild<QDialog*>("frmProgress")->findChild<QTableWidget*>("grdProgress");
  QCOMPARE(table->rowCount(), 1);
  QVERIFY(table->item(0, 0)->text().contains("Sarali Varisai"));
  QCOMPARE(table->item(0, 1)->text(), QString("75 %"));
  QCOMPARE(table->item(0, 2)->text(), QString("1 2 3"));
  QCOMPARE(table->item(0, 3)->text(), today());
}

void PracticeProgressTest::aStoppedDrillKeepsOnlyWhatWasPlayedThrough() {
  test::WindowFixture f;
  // Stopped once the second repeat is heard: the first was played through, in every speed.
  f.playback().everyYield = [&] {
    f.window->findChild<PlayFollower*>()->follow();
    if (f.find<ThaalamStrip>("picThaalam")->drillCaption().startsWith("Repeat 2")) f.window->stopClicked();
  };
  drillSarali(f);
  QVERIFY(!f.window->playing());
  PracticeLogFile file(practiceLogPath());
  const PracticeRecord* record = file.log().find("lesson:sarali.swd");
  QVERIFY(record != nullptr);
  QCOMPARE(record->highestPercent, 70.0);
  QCOMPARE(record->speeds, (std::vector<int>{1, 2, 3}));
}

void PracticeProgressTest::withoutTheStripTheTopRowShowsTheRepeat() {
  test::WindowFixture f;
  f.find<QAction>("mnuShowThaalam")->trigger();
  QVERIFY(!f.find<ThaalamStrip>("picThaalam")->isVisible());
  QStringList lines;
  f.playback().everyYield = [&] {
    f.window->findChild<PlayFollower*>()->follow();
    auto* line = f.find<QLabel>("lblDrill");
    if (line->isVisible() && (lines.isEmpty() || lines.back() != line->text())) lines << line->text();
    QVERIFY(f.find<ThaalamStrip>("picThaalam")->drillCaption().isEmpty());
  };
  drillSarali(f);
  QCOMPARE(lines.size(), 6);
  QCOMPARE(lines.front(), QString("Repeat 1 of 2 \u00B7 speed 1 \u00B7 70 % \u00B7 105 bpm"));
  QVERIFY(!f.find<QLabel>("lblDrill")->isVisible());
  f.find<QAction>("mnuShowThaalam")->trigger();  // the option is stored for the later tests
}

void PracticeProgressTest::aDamagedLogIsToldOnceAndSetAside() {
  std::filesystem::create_directories(practiceLogPath().parent_path());
  std::ofstream(practiceLogPath(), std::ios::binary) << std::string("\0\x01garbage", 9);
  test::WindowFixture f;
  f.prompts.answers = {PromptAnswer::Ok};
  f.find<QAction>("mnuLessons_0")->trigger();
  QCOMPARE(f.prompts.shown.size(), size_t(1));
  QCOMPARE(f.prompts.shown[0].title, std::optional<std::string>("Practice Log"));
  QVERIFY(QString::fromStdString(f.prompts.shown[0].text).contains("is kept as"));
  QVERIFY(std::filesystem::exists(practiceLogPath().string() + ".bad"));
  QCOMPARE(f.find<QLabel>("lblProgress_1")->text(), QString());
  // Told once: the panel and the Progress window go on without asking again.
  f.find<QAction>("mnuLessons_1")->trigger();
  f.find<QAction>("mnuProgress")->trigger();
  QCOMPARE(f.prompts.shown.size(), size_t(1));
  QCOMPARE(f.window->findChild<QDialog*>("frmProgress")->findChild<QTableWidget*>("grdProgress")->rowCount(), 0);
}

void PracticeProgressTest::theProgressReadsOnLightAndDarkPalettes() {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  for (const QPalette& palette : {light, dark}) {
    QApplication::setPalette(palette);
    test::WindowFixture f;
    f.find<QAction>("mnuLessons_0")->trigger();
    auto* shown = f.find<QLabel>("lblProgress_1");
    const QColor text = shown->palette().color(QPalette::WindowText);
    const QColor ground = f.find<QGroupBox>("fraLessons")->palette().color(QPalette::Window);
    QVERIFY2(contrastRatio(text, ground) >= 4.5, qPrintable(text.name() + " on " + ground.name()));
  }
  QApplication::setPalette(light);
}

QTEST_MAIN(PracticeProgressTest)
#include "PracticeProgressTest.moc"
