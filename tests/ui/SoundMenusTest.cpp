// The Instrument, Sruthi, Sruthi Vol and Scale menus and the Vol bar feeding the next play.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "sound/VolumeWord.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

class SoundMenusTest : public QObject {
  Q_OBJECT
 private slots:
  void pitchReferenceThroughTheMenus_data();
  void pitchReferenceThroughTheMenus();
  void sruthiItemsCheckOneAndSetBeatOffsets();
  void openingMenusMarksTheTextStale();
  void volumeBarSetsTheVolumeWord();
  void volumeBarHiddenWithoutVolumeControl();
  void scaleItems();
};

void SoundMenusTest::pitchReferenceThroughTheMenus_data() {
  QTest::addColumn<int>("instrumentItem");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("instrumentCode");
  QTest::addColumn<int>("pitchReference");
  QTest::newRow("Veena 1: an octave below") << 2 << "&Instru(Veena 1)" << 0 << 10466;
  QTest::newRow("Veena 2") << 3 << "&Instru(Veena 2)" << 1 << 10466;
  QTest::newRow("Flute 1: an octave above") << 0 << "&Instru(Flute 1)" << 3 << 2616;
  QTest::newRow("Flute 2") << 1 << "&Instru(Flute 2)" << 4 << 2616;
}

void SoundMenusTest::pitchReferenceThroughTheMenus() {
  QFETCH(int, instrumentItem);
  QFETCH(QString, caption);
  QFETCH(int, instrumentCode);
  QFETCH(int, pitchReference);
  test::WindowFixture f;
  f.find<QAction>("mnuSrsel_2")->trigger();
  f.find<QAction>(QStringLiteral("mnuInsel_%1").arg(instrumentItem))->trigger();
  const PlaySettings& settings = f.window->program().settings;
  QCOMPARE(f.find<QMenu>("mnuInstru")->title(), caption);
  QCOMPARE(int{settings.instrumentCode}, instrumentCode);
  QCOMPARE(int{settings.menuInstrumentCode}, instrumentCode);
  QCOMPARE(int{settings.sruthiPitch}, 5233);
  QCOMPARE(int{settings.pitchReference}, pitchReference);
  QCOMPARE(f.find<QLabel>("lblTemp")->text(), QStringLiteral("Sruthi Adj  0 cents"));
}

void SoundMenusTest::sruthiItemsCheckOneAndSetBeatOffsets() {
  test::WindowFixture f;
  const PlaySettings& settings = f.window->program().settings;
  const auto checkedItems = [&] {
    QList<int> checked;
    for (int i = 0; i < 13; ++i)
      if (f.find<QAction>(QStringLiteral("mnuSrsel_%1").arg(i))->isChecked()) checked << i;
    return checked;
  };
  QCOMPARE(checkedItems(), QList<int>{6});  // start-up: 3 kattai
  f.find<QAction>("mnuSrsel_11")->trigger();
  f.find<QAction>("mnuSrsel_12")->trigger();
  QCOMPARE(checkedItems(), QList<int>{12});
  QCOMPARE(f.find<QMenu>("mnuSr")->title(), QString("S&ruthi(6.5 kt - A#)"));
  f.find<QAction>("mnuSrsel_0")->trigger();
  QCOMPARE(checkedItems(), QList<int>{0});
  QCOMPARE(f.find<QMenu>("mnuSr")->title(), QString("S&ruthi(l.o.of 6.5 kt - A#"));
  QCOMPARE(settings.sruthiIndex, int16_t{-2});
  QCOMPARE(settings.beatSoundOffsets[1], -5956);
  QCOMPARE(settings.beatSoundOffsets[2], -5956);
  f.find<QAction>("mnuSrsel_1")->trigger();
  QCOMPARE(settings.beatSoundOffsets[1], 44);
  QCOMPARE(settings.sruthiFile, std::string(sruthiEntry(-1).file));

  f.find<QAction>("mnuSrvolstr_9")->trigger();
  QCOMPARE(settings.sruthiVolume, 9);
  QVERIFY(!f.find<QAction>("mnuSrvolstr_5")->isChecked());
  QVERIFY(f.find<QAction>("mnuSrvolstr_9")->isChecked());
}

void SoundMenusTest::openingMenusMarksTheTextStale() {
  test::WindowFixture f;
  for (const char* name : {"mnuSr", "mnuInstru"}) {
    f.window->program().play.compiledTextValid = true;
    f.window->disableSruthiVolumeMenu();
    QMenu* menu = f.find<QMenu>(name);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(f.window->program().play.compiledTextValid, int16_t{0});
    // Only the Instrument menu enables a Sruthi Vol menu the driver disabled.
    QCOMPARE(f.find<QMenu>("mnuSrvol")->menuAction()->isEnabled(), QString(name) == "mnuInstru");
  }
}

void SoundMenusTest::volumeBarSetsTheVolumeWord() {
  test::WindowFixture f;
  auto* bar = f.find<QScrollBar>("scrVol");
  QCOMPARE(bar->minimum(), -32767);
  QCOMPARE(bar->maximum(), 32767);
  QCOMPARE(bar->singleStep(), 1024);
  QCOMPARE(bar->pageStep(), 4096);
  QCOMPARE(f.playback().volumeWords.back(), volumeWord(0));  // start-up sends the stored volume
  for (const int position : {-32767, 32767, 1024}) {
    bar->setValue(position);
    QCOMPARE(f.playback().volumeWords.back(), volumeWord(position));
  }
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(f.playback().volumeWords.back(), volumeWord(2048));
}

void SoundMenusTest::volumeBarHiddenWithoutVolumeControl() {
  test::WindowFixture f(NullWaveOutConfig{.volumeResult = device_result::kBadDeviceId});
  QVERIFY(!f.find<QScrollBar>("scrVol")->isVisible());
  QVERIFY(!f.find<QWidget>("lblVol")->isVisible());
}

void SoundMenusTest::scaleItems() {
  test::WindowFixture f;
  const FrequencyTable& table = f.window->program().frequencies;
  QMenu* scale = f.find<QMenu>("mnuScale");
  f.window->program().play.compiledTextValid = true;
  f.find<QAction>("mnuEqTmpScale")->trigger();
  QCOMPARE(scale->title(), QString("Scale(Eq.Temp)"));
  QCOMPARE(table.cell[3][1], 1556);
  QCOMPARE(f.window->program().play.compiledTextValid, int16_t{0});
  f.window->program().play.compiledTextValid = true;
  f.find<QAction>("mnuNatScale")->trigger();
  QCOMPARE(scale->title(), QString("Scale(Natural)"));
  QCOMPARE(table.cell[2][2], 1635);
  QCOMPARE(f.window->program().play.compiledTextValid, int16_t{0});
}

QTEST_MAIN(SoundMenusTest)
#include "SoundMenusTest.moc"
