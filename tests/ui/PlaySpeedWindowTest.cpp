// The speed of a play changed while it sounds, as a user does it: the keys, the tempo box, and
// Keep This Tempo afterwards; the document keeps its tempo unless kept. Every way of starting a
// play that records no take allows it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/ui/SingAlongCommand.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

class PlaySpeedWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void keysAndBoxChangeTheSpeedHeard();
  void keepThisTempoWritesTheTempoHeard();
  void aDrillShowsTheTempoHeard();
  void aRepeatIsPlayedAsWritten();
  void everyWayOfPlayingLetsTheSpeedChange();
};

namespace {
const char* kPiece = "sa ri ga ma | pa da ni Sa | Sa ni da pa | ma ga ri sa | sa ri ga ma | pa da ni Sa";

// Plays the piece; at the yields given (counted from the first after block 0), the actions.
void playWith(test::WindowFixture& f, const std::vector<std::pair<int, std::function<void()>>>& actions) {
  int yields = 0;
  f.playback().everyYield = [&] {
    ++yields;
    for (const auto& [at, action] : actions)
      if (yields == at) action();
  };
  f.window->playClicked();
  f.playback().everyYield = nullptr;
}
}  // namespace

void PlaySpeedWindowTest::keysAndBoxChangeTheSpeedHeard() {
  test::WindowFixture f;
  auto* editor = f.find<QPlainTextEdit>("txtComp");
  auto* box = f.find<QLineEdit>("txtTempo");
  editor->setPlainText(kPiece);
  box->setText("20");
  const bool modifiedBefore = f.window->documentModified();
  QVERIFY(!f.find<QAction>("mnuSlower")->isEnabled());  // nothing to slow down
  const PlaySpeed& speed = f.window->program().play.speed;
  std::vector<std::pair<int, QString>> seen;  // requested speed and the box, after each action
  const auto note = [&] { seen.emplace_back(speed.requested, box->text()); };
  playWith(f, {{2,
                [&] {
                  QVERIFY(f.find<QAction>("mnuSlower")->isEnabled());
                  QVERIFY(box->isEnabled());
                  QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
                  note();
                }},
               {4,
                [&] {
                  QTest::keyClick(editor, Qt::Key_Equal, Qt::ControlModifier);
                  QTest::keyClick(editor, Qt::Key_Plus, Qt::ControlModifier);
                  note();
                }},
               {6,
                [&] {
                  box->setFocus();
                  box->selectAll();
                  QTest::keyClicks(box, "4");  // half typed: nothing changes yet
                  note();
                  QTest::keyClicks(box, "0");
                  QTest::keyClick(box, Qt::Key_Return);
                  note();
                }},
               {8,
                [&] {
                  box->setFocus();
                  box->selectAll();
                  QTest::keyClicks(box, "75 bpm");  // a metronome's reading: 20 hundredths is 75 bpm
                  QTest::keyClick(box, Qt::Key_Return);
                  note();
                }}});
  const std::vector<std::pair<int, QString>> expected{
      {95, "21.1"}, {105, "19"}, {105, "4"}, {50, "40"}, {100, "20"}};
  QCOMPARE(seen, expected);
  QVERIFY(!speed.changes.empty());  // the player took them up
  // Afterwards the box holds the document's tempo, which nothing changed.
  QCOMPARE(box->text(), QString("20"));
  QCOMPARE(int{f.window->program().compiler.tempoUnits}, 320);
  QCOMPARE(f.window->documentModified(), modifiedBefore);
  QVERIFY(!f.find<QAction>("mnuSlower")->isEnabled());
}

void PlaySpeedWindowTest::keepThisTempoWritesTheTempoHeard() {
  test::WindowFixture f;
  auto* editor = f.find<QPlainTextEdit>("txtComp");
  auto* box = f.find<QLineEdit>("txtTempo");
  editor->setPlainText(kPiece);
  box->setText("20");
  QVERIFY(!f.find<QAction>("mnuKeepTempo")->isEnabled());
  playWith(f, {{2, [&] { f.find<QAction>("mnuFaster")->trigger(); }},
               {3, [&] { f.find<QAction>("mnuFaster")->trigger(); }}});
  QCOMPARE(box->text(), QString("20"));
  QVERIFY(f.find<QAction>("mnuKeepTempo")->isEnabled());
  f.find<QAction>("mnuKeepTempo")->trigger();
  QCOMPARE(box->text(), QString("18.2"));  // 20 heard at 110 %
  QVERIFY(f.window->documentModified());
  QVERIFY(!f.find<QAction>("mnuKeepTempo")->isEnabled());

  // Chosen during a play, it is kept when the play ends.
  playWith(f, {{2, [&] { f.find<QAction>("mnuSlower")->trigger(); }},
               {3, [&] { f.find<QAction>("mnuKeepTempo")->trigger(); }}});
  QCOMPARE(box->text(), QString("19.2"));  // 18.2 heard at 95 %
}

// Loop Passage slowed down while it plays: the tempo its caption shows is the one heard.
void PlaySpeedWindowTest::aDrillShowsTheTempoHeard() {
  test::WindowFixture f;
  f.find<QPlainTextEdit>("txtComp")->setPlainText("sa ri ga ma | pa da ni Sa |");
  f.find<QLineEdit>("txtTempo")->setText("20");
  f.window->selectEditorText(0, 26);
  const PlaySpeed& speed = f.window->program().play.speed;
  std::vector<std::pair<bool, double>> shown;  // heard at the new speed yet, and the bpm shown
  int yields = 0;
  f.playback().everyYield = [&] {
    if (++yields == 3)
      for (int k = 0; k < 4; ++k) f.find<QAction>("mnuSlower")->trigger();
    f.window->findChild<PlayFollower*>()->follow();  // as its timer would, between the buffers heard
    const QString caption = f.find<QLabel>("lblDrill")->text() + f.window->findChild<ThaalamStrip*>()->drillCaption();
    const QRegularExpressionMatch bpm = QRegularExpression("([0-9.]+) bpm").match(caption);
    const std::optional<BlockMoment> moment = f.playback().soundingMoment();
    if (bpm.hasMatch() && moment) shown.emplace_back(moment->heardScale != 1.0, bpm.captured(1).toDouble());
  };
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPlay"), Qt::LeftButton);
  });
  f.find<QAction>("mnuLoopPassage")->trigger();
  f.playback().everyYield = nullptr;
  const auto turn = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.first; });
  QVERIFY(!speed.changes.empty());
  QVERIFY(turn != shown.begin() && turn != shown.end());
  // 80 % of the speed, though the ramp may have stepped up 5 % at the same moment.
  QVERIFY2(turn->second < std::prev(turn)->second * 0.85, qPrintable(QString("%1 then %2").arg(std::prev(turn)->second).arg(turn->second)));
}

// Repeat After Me places each answer on the written tempo: while it records, the keys and the
// box leave the speed alone, the box says so, and the next plain play may change it again.
void PlaySpeedWindowTest::aRepeatIsPlayedAsWritten() {
  qputenv("SWARODI_AUDIO_IN", "null");
  test::WindowFixture f;
  auto* editor = f.find<QPlainTextEdit>("txtComp");
  auto* box = f.find<QLineEdit>("txtTempo");
  editor->setPlainText(kPiece);
  box->setText("20");
  const PlaySpeed& speed = f.window->program().play.speed;
  int yields = 0;
  bool tried = false;
  f.playback().everyYield = [&] {
    if (++yields != 2) return;
    tried = true;
    QVERIFY(!f.find<QAction>("mnuSlower")->isEnabled() && !f.find<QAction>("mnuFaster")->isEnabled());
    QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
    f.find<QAction>("mnuFaster")->trigger();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "40");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QString("20"));
    QVERIFY(f.window->singAlong().lane()->caption().contains("stays as written"));
  };
  f.find<QAction>("mnuRepeatAfterMe")->trigger();
  f.playback().everyYield = nullptr;
  QVERIFY(tried);
  QVERIFY(speed.changes.empty() && speed.requested == PlaySpeed::kWritten);
  QCOMPARE(box->text(), QString("20"));

  playWith(f, {{2, [&] { f.find<QAction>("mnuSlower")->trigger(); }}});
  QVERIFY(!speed.changes.empty());
}

void PlaySpeedWindowTest::everyWayOfPlayingLetsTheSpeedChange() {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  // A take with its third note sung wrong, so the verdicts list a place to play.
  std::ofstream(folder / "sung.txt") << "sa ri pa ma pa -";
  const std::string render = "cd '" + folder.string() + "' && SWARODI_AUDIO=null '" + SWARODI_CLI_PATH +
                             "' render sung.txt -o take.wav >/dev/null 2>&1";
  QVERIFY(std::system(render.c_str()) == 0);

  const auto loopPassage = [](test::WindowFixture& f) {
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget())
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPlay"), Qt::LeftButton);
    });
    f.find<QAction>("mnuLoopPassage")->trigger();
  };
  const auto worstPlace = [&](test::WindowFixture& f) {
    f.prompts.fileAnswers.push_back((folder / "take.wav").string());
    f.find<QAction>("mnuOpenTake")->trigger();
    auto* places = f.find<QListWidget>("lstWorstPlaces");
    QVERIFY(places->count() > 0);
    QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, places->visualItemRect(places->item(0)).center());
  };
  const std::vector<std::pair<const char*, std::function<void(test::WindowFixture&)>>> ways{
      {"Play", [](test::WindowFixture& f) { f.window->playClicked(); }},
      {"Loop Passage", loopPassage},
      {"a take's place", worstPlace},
  };
  for (const auto& [way, play] : ways) {
    test::WindowFixture f;
    auto* box = f.find<QLineEdit>("txtTempo");
    f.typeText("sa ri ga ma pa -");
    box->setText("20");
    f.window->program().document.documentModified = 0;
    bool heard = false;
    bool faster = false;
    int requested = 0;
    QString boxAfterFaster, boxAfterNought;
    f.playback().whilePlaying = [&] {
      if (heard) return;  // the first pass is enough
      heard = true;
      faster = f.find<QAction>("mnuFaster")->isEnabled();
      f.find<QAction>("mnuFaster")->trigger();
      requested = f.window->program().play.speed.requested;
      if (!box->isVisible()) return;  // a practice track's directive hides it
      boxAfterFaster = box->text();
      // Nought is no tempo: leaving the box shows the one heard again.
      QApplication::setActiveWindow(f.window.get());  // a closed dialog may have left none active
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, "0");
      f.find<QPlainTextEdit>("txtComp")->setFocus();
      boxAfterNought = box->text();
    };
    play(f);
    QVERIFY2(heard && faster, way);
    QCOMPARE(requested, 105);
    QVERIFY2(boxAfterNought == boxAfterFaster, qPrintable(QString("%1: %2 then %3").arg(way, boxAfterFaster, boxAfterNought)));
    QCOMPARE(box->text(), QString("20"));
    QVERIFY2(!f.window->documentModified(), way);
    QVERIFY2(!f.find<QAction>("mnuFaster")->isEnabled(), way);
  }
}

QTEST_MAIN(PlaySpeedWindowTest)
#include "PlaySpeedWindowTest.moc"
