// Play from the editor: the buttons' states through a play, the dashes written back, the cache,
// the play start at the caret, refused phrases, Pause, Stop and a second Play.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "sound/ui/PictureButton.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

namespace {
struct Buttons {
  bool play, pause, stop, locked;
};

Buttons buttonsOf(test::WindowFixture& f) {
  return {f.find<QWidget>("picPl_0")->isEnabled(), f.find<QWidget>("picPl_1")->isEnabled(),
          f.find<QWidget>("picPl_2")->isEnabled(), !f.find<QPushButton>("cmdMelam")->isEnabled()};
}

QString picture(test::WindowFixture& f, const char* name) {
  return f.find<PictureButton>(name)->pictureName();
}

void typeText(test::WindowFixture& f, const QString& text) {
  auto* editor = f.find<QPlainTextEdit>("txtComp");
  editor->setPlainText(text);
}

void select(test::WindowFixture& f, int start, int length) {
  f.window->selectEditorText(start, length);
}
}  // namespace

class PlayControlTest : public QObject {
  Q_OBJECT
 private slots:
  void buttonStatesThroughPlayPauseAndStop();
  void refusedPhraseIsSelectedAndControlsComeBack();
  void dashesWrittenBackAndCache();
  void selectionGrowsWithTheDash();
  void playStartsAtTheCaret();
  void secondPlayDuringAPlayStopsIt();
  void middleButtonPlaysSelectionOrSelectsLine();
  void directiveDisplayShowsTempoAndMelam();
};

void PlayControlTest::buttonStatesThroughPlayPauseAndStop() {
  test::WindowFixture f;
  // Start-up: disabled pictures, but enabled.
  QCOMPARE(picture(f, "picPl_0"), QString("playdisg.bmp"));
  QVERIFY(f.find<QWidget>("picPl_0")->isEnabled());
  typeText(f, "sa ri ga ma pa da ni Sa");
  QCOMPARE(picture(f, "picPl_0"), QString("playG.bmp"));

  f.playback().holdUntilStopped = true;
  std::vector<Buttons> seen;
  std::vector<QString> pauseFaces;
  f.playback().whilePlaying = [&] {
    seen.push_back(buttonsOf(f));
    QVERIFY(!f.find<QMenu>("mnuEdit")->isEnabled());
    QVERIFY(f.find<QLineEdit>("txtTempo")->isEnabled());  // it takes the speed heard
    QVERIFY(f.find<QMenu>("mnuSrvol")->menuAction()->isEnabled());  // left enabled during a play
    QTest::keyClick(f.find<QPlainTextEdit>("txtComp"), Qt::Key_U, Qt::AltModifier);
    pauseFaces.push_back(picture(f, "picPl_1"));
    QTest::mouseClick(f.find<QWidget>("picPl_1"), Qt::LeftButton);
    pauseFaces.push_back(picture(f, "picPl_1"));
    QTest::mouseClick(f.find<QWidget>("picPl_2"), Qt::LeftButton);
  };
  QTest::mouseClick(f.find<QWidget>("picPl_0"), Qt::LeftButton);
  QCOMPARE(f.playback().log, (std::vector<std::string>{"start", "pause", "resume", "stop"}));
  const std::vector<std::string>& device = f.playback().deviceLog().calls;
  const auto paused = std::find(device.begin(), device.end(), "wave pause");
  QVERIFY(paused != device.end() && std::find(paused, device.end(), "wave restart") != device.end());
  QVERIFY(!f.playback().wave().isOpen);
  QCOMPARE(seen.size(), size_t{1});
  QVERIFY(!seen[0].play && seen[0].pause && seen[0].stop && seen[0].locked);
  QCOMPARE(pauseFaces, (std::vector<QString>{"resume.bmp", "pause.bmp"}));
  const Buttons after = buttonsOf(f);
  QVERIFY(after.play && !after.pause && after.stop && !after.locked);
  QCOMPARE(picture(f, "picPl_0"), QString("playG.bmp"));
  QCOMPARE(picture(f, "picPl_1"), QString("pausedis.bmp"));
  QCOMPARE(picture(f, "picPl_2"), QString("stopg.bmp"));

  // A play that ends by itself leaves the buttons as Stop does, Stop still ready.
  f.playback().holdUntilStopped = false;
  f.playback().whilePlaying = nullptr;
  f.window->playClicked();
  const Buttons ended = buttonsOf(f);
  QVERIFY(ended.play && !ended.pause && ended.stop && !ended.locked);
  QCOMPARE(picture(f, "picPl_2"), QString("stopg.bmp"));

  // Pause, Stop, then a new play: the first Pause pauses the new play.
  f.playback().log.clear();
  f.playback().whilePlaying = [&] {
    f.window->pauseClicked();
    f.window->stopClicked();
  };
  f.window->playClicked();
  f.playback().whilePlaying = [&] {
    f.window->pauseClicked();
    f.window->stopClicked();
  };
  typeText(f, "sa ri");
  f.window->playClicked();
  QCOMPARE(f.playback().log, (std::vector<std::string>{"start", "pause", "stop", "start", "pause", "stop"}));
}

void PlayControlTest::refusedPhraseIsSelectedAndControlsComeBack() {
  test::WindowFixture f;
  const QString phrase = "sa ri ga ma pa da ni sa ri ga ma pa da ni sa ri ga ma pa da ni";  // 21 notes
  typeText(f, "pa ; " + phrase);
  f.prompts.answers.push_back(PromptAnswer::Ok);
  f.window->playClicked();
  QCOMPARE(f.prompts.shown.size(), size_t{1});
  QCOMPARE(f.playback().plays, 0);
  QCOMPARE(f.window->program().play.compiledTextValid, int16_t{0});
  const Buttons after = buttonsOf(f);
  QVERIFY(after.play && !after.pause && !after.locked);
  QVERIFY(f.find<QMenu>("mnuEdit")->isEnabled());
  QVERIFY(f.window->selectionLength() > 0);
  QVERIFY(QString::fromStdString(f.window->editorText())
              .mid(f.window->selectionStart(), f.window->selectionLength())
              .contains("sa ri ga"));
}

void PlayControlTest::dashesWrittenBackAndCache() {
  test::WindowFixture f;
  int compiles = 0;
  f.window->onCompiled([&](int, int16_t) { ++compiles; });
  typeText(f, "sa+ri");
  f.window->playClicked();
  QCOMPARE(f.window->editorText(), std::string("sa+-ri"));
  QCOMPARE(compiles, 1);
  f.window->playClicked();  // the text differs from the one compiled: compiles again
  QCOMPARE(compiles, 2);
  f.window->playClicked();  // no change: the table is reused
  QCOMPARE(compiles, 2);
  QCOMPARE(f.playback().plays, 3);
  // Any change that needs a new compile clears the cache.
  f.find<QAction>("mnuEqTmpScale")->trigger();
  f.window->playClicked();
  QCOMPARE(compiles, 3);
  f.find<QLineEdit>("txtTempo")->setText("40");
  f.window->playClicked();
  QCOMPARE(compiles, 4);
}

void PlayControlTest::selectionGrowsWithTheDash() {
  test::WindowFixture f;
  typeText(f, "pa pa sa+ri ga ga");
  select(f, 6, 5);  // "sa+ri"
  f.window->playClicked();
  QCOMPARE(f.window->editorText(), std::string("pa pa sa+-ri ga ga"));
  QCOMPARE(f.window->selectionStart(), 6);
  QCOMPARE(f.window->selectionLength(), 6);
}

void PlayControlTest::playStartsAtTheCaret() {
  test::WindowFixture f;
  typeText(f, "sa ri ga ma");
  f.find<QAction>("mnuCursorPoint")->trigger();
  QVERIFY(f.find<QAction>("mnuCursorPoint")->isChecked());
  QVERIFY(!f.find<QAction>("mnuStFile")->isChecked());
  select(f, 6, 0);
  std::string played;
  f.playback().whilePlaying = [&] { played = f.window->program().play.playText; };
  f.window->playClicked();
  QCOMPARE(played, std::string("ga ma-"));
  QCOMPARE(f.window->program().compiler.playTextStart, 6);
  QVERIFY(f.find<QCheckBox>("chkHilite")->isChecked());
  // Stop puts the caret back where it was when Play was pressed.
  f.window->stopClicked();
  QCOMPARE(f.window->selectionStart(), 6);
  QCOMPARE(f.window->selectionLength(), 0);
  // With the start of the file chosen and nothing selected, the whole text plays.
  f.find<QAction>("mnuStFile")->trigger();
  select(f, 6, 0);
  f.window->playClicked();
  QCOMPARE(played, std::string("sa ri ga ma-"));
  QCOMPARE(f.window->program().compiler.playTextStart, 0);
}

void PlayControlTest::secondPlayDuringAPlayStopsIt() {
  test::WindowFixture f;
  typeText(f, "sa ri ga ma");
  f.playback().holdUntilStopped = true;
  f.playback().whilePlaying = [&] {
    f.playback().whilePlaying = nullptr;
    QTest::keyClick(f.find<QPlainTextEdit>("txtComp"), Qt::Key_P, Qt::AltModifier);
  };
  f.window->playClicked();
  QCOMPARE(f.playback().plays, 1);
  QCOMPARE(f.playback().log.back(), std::string("stop"));
  QVERIFY(!f.window->playing());
  QVERIFY(buttonsOf(f).play);
}

void PlayControlTest::middleButtonPlaysSelectionOrSelectsLine() {
  test::WindowFixture f;
  typeText(f, "sa ri\nga ma");
  auto* editor = f.find<QPlainTextEdit>("txtComp");
  select(f, 7, 0);
  QTest::mouseClick(editor->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
  QCOMPARE(f.playback().plays, 0);
  QCOMPARE(f.window->selectionStart(), 6);
  QCOMPARE(f.window->selectionLength(), 5);
  QCOMPARE(f.window->editorText(), std::string("sa ri\nga ma"));  // no paste of the X selection
  QTest::mouseClick(editor->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
  QCOMPARE(f.playback().plays, 1);
  QCOMPARE(f.window->program().play.playText, std::string("ga ma-"));
}

void PlayControlTest::directiveDisplayShowsTempoAndMelam() {
  test::WindowFixture f;
  f.window->setTempoBoxVisible(false);
  f.window->applyDirectivesForDisplay("{t40 m65} sa ri");
  QCOMPARE(f.find<QLineEdit>("txtTempo")->text(), QString("40"));
  QVERIFY(f.find<QLineEdit>("txtTempo")->isVisible());
  QCOMPARE(f.window->program().melam.MelamCode, std::string("0222022"));
  QCOMPARE(f.find<QLabel>("lblMelam")->text(), QString(" 65"));
  QVERIFY(f.find<QRadioButton>("optMa_2")->isChecked());
}

QTEST_MAIN(PlayControlTest)
#include "PlayControlTest.moc"
