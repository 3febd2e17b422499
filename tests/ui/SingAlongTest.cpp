// Practice > Sing Along and Play Along through the real engine: the piece plays into a file at
// real-time pace while a render of it is heard as the singer, and the sung curve must land on
// the expected one; Play Along's output holds no melody; an input that cannot open is told.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <cmath>

#include "app/ui/SingAlongCommand.h"
#include "documents/SoundInputDelay.h"
#include "sound/practice/ExpectedNotes.h"
#include "sound/practice/PitchTrack.h"
#include "sound/practice/TakeScore.h"
#include "sound/synth/WavReader.h"
#include "support/UiTestSupport.h"

using namespace swarodi;
namespace fs = std::filesystem;

namespace {
constexpr const char* kPiece = "sa ri ga ma pa da ni Sa Sa ni da pa ma ga ri sa -";

std::vector<uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window on the engine that $SWARODI_AUDIO names, as the program runs.
struct DeviceWindow {
  test::ScriptedPrompts prompts;
  std::unique_ptr<MainWindow> window;

  DeviceWindow() {
    test::useStandInSoundDataWhenMissing();
    window = std::make_unique<MainWindow>(&prompts, [](const EngineWiring& wiring) { return makeDeviceSoundEngine(wiring); });
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void singAlong(const std::string& action, const std::string& text) {
    window->findChild<QPlainTextEdit*>("txtComp")->setPlainText(QString::fromStdString(text));
    QSignalSpy recorded(&window->singAlong(), &SingAlongCommand::takeRecorded);
    window->findChild<QAction*>(QString::fromStdString(action))->trigger();
    // The take runs inside the wait's event loop.
    QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, 30000);
    QVERIFY(!window->playing() && !window->singAlong().taking());
  }
};
}  // namespace

class SingAlongTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void theSungCurveLandsOnTheExpectedOne();
  void aTakeSungAsHeardAfterAChangeOfSpeedIsGood();
  void playAlongSoundsNoMelody();
  void withLoopATakeIsOnePass();
  void anInputThatCannotOpenIsToldAndNothingPlays();
  void aCalibrationThatHearsNoClickStoresNothing();

 private:
  fs::path folder() const { return fs::path(dir_.path().toStdString()); }
  bool render(const std::string& text, const fs::path& wav) {
    std::ofstream(folder() / "piece.txt") << text;
    const std::string command = "cd '" + folder().string() + "' && '" + SWARODI_CLI_PATH + "' render piece.txt -o '" +
                                wav.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
  std::unique_ptr<test::TestFolder> settings_;
  QTemporaryDir dir_;
};

void SingAlongTest::init() {
  settings_ = std::make_unique<test::TestFolder>();
  fs::remove(folder() / "heard.wav");
  qputenv("SWARODI_AUDIO", ("file:" + (folder() / "heard.wav").string()).c_str());
  qputenv("SWARODI_AUDIO_IN", ("file:" + (folder() / "take.wav").string()).c_str());
}

void SingAlongTest::theSungCurveLandsOnTheExpectedOne() {
  QVERIFY(render(kPiece, folder() / "take.wav"));
  DeviceWindow f;
  QToolBar* bar = f.window->findChild<QToolBar*>("tbrPractice");
  QVERIFY(bar != nullptr && bar->actions().contains(f.window->findChild<QAction*>("mnuSingAlong")));
  f.singAlong("mnuSingAlong", kPiece);
  QVERIFY(f.prompts.shown.empty());

  const PitchLane* lane = f.window->singAlong().lane();
  QVERIFY(lane->isVisible());
  const PitchLaneModel& model = lane->model();
  // Each note's steady middle is sung at its pitch, and the curve is nowhere nearer the
  // expected one moved in time than where it is.
  const std::vector<ContourPoint>& sung = model.sung();
  const ExpectedPiece& expected = model.expected();
  QCOMPARE(expected.notes.size(), size_t{16});
  // The median over the middle half, as the verdicts read it: a tracker's octave slips pass.
  const auto sungOver = [&](double from, double to) -> double {
    std::vector<double> cents;
    for (const ContourPoint& p : sung)
      if (p.seconds >= from && p.seconds <= to && !std::isnan(p.cents)) cents.push_back(p.cents);
    if (cents.empty()) return NAN;
    std::nth_element(cents.begin(), cents.begin() + static_cast<std::ptrdiff_t>(cents.size() / 2), cents.end());
    return cents[cents.size() / 2];
  };
  // The paced file devices keep time by their own threads: on a loaded machine the output can
  // stall for a moment while the recording, like a singer, goes on. One note may suffer.
  int inTune = 0;
  for (const ExpectedNote& note : expected.notes) {
    const double quarter = (note.steadyEndSeconds - note.onsetSeconds) / 4;
    const double cents = sungOver(note.onsetSeconds + quarter, note.steadyEndSeconds - quarter);
    if (std::abs(cents - note.cents) < 20.0)
      ++inTune;
    else
      qWarning() << "off the line at" << note.onsetSeconds << cents << note.cents;
  }
  QVERIFY2(inTune >= 15, qPrintable(QString::number(inTune)));
  const auto misfit = [&](double shift) {
    std::vector<double> errors;
    for (const ContourPoint& p : sung)
      if (const double e = expectedCentsAt(expected, p.seconds + shift); !std::isnan(e) && !std::isnan(p.cents))
        errors.push_back(std::min(std::abs(p.cents - e), 600.0));
    double sum = 0;
    for (const double e : errors) sum += e;
    return errors.empty() ? INFINITY : sum / static_cast<double>(errors.size());
  };
  double best = 0.0;
  for (double shift = -0.15; shift <= 0.15; shift += 0.005)
    if (misfit(shift) < misfit(best)) best = shift;
  QVERIFY2(std::abs(best) <= 0.03, qPrintable(QString::number(best)));
  // The verdicts have the take: every note (but the one a stall may cost) in the first class.
  const QString shares = f.window->findChild<QLabel*>("lblVerdictShares")->text();
  QVERIFY2(shares.contains(QStringLiteral("Good 100")) || shares.contains(QStringLiteral("Good 94")),
           qPrintable(shares));
}

// Slowed to 80 % early in the piece: what the first take's play sounded is sung in a second take
// slowed alike, and its notes are judged where they were heard.
void SingAlongTest::aTakeSungAsHeardAfterAChangeOfSpeedIsGood() {
  const char* piece = "sa ri ga ma | pa da ni Sa | Sa ni da pa | ma ga ri sa | sa ri ga ma |";
  QVERIFY(render(piece, folder() / "take.wav"));
  const auto slowedTake = [&](DeviceWindow& f) {
    f.window->program().play.countInChecked = false;
    QTimer watch;
    bool asked = false;
    connect(&watch, &QTimer::timeout, [&] {
      if (asked || !f.window->singAlong().taking() || f.window->singAlong().lane()->model().position() < 0.3) return;
      asked = true;
      for (int k = 0; k < 4; ++k) f.window->findChild<QAction*>("mnuSlower")->trigger();
    });
    watch.start(5);
    f.singAlong("mnuSingAlong", piece);
    QVERIFY(asked);
  };
  {
    DeviceWindow f;
    slowedTake(f);
  }
  fs::rename(folder() / "heard.wav", folder() / "take.wav");
  DeviceWindow f;
  slowedTake(f);
  QVERIFY(!f.window->program().play.speed.changes.empty());
  // Of twenty notes, the few that stalls of the paced devices in the two takes may cost; judged on
  // the written time, half of them are off.
  const QString shares = f.window->findChild<QLabel*>("lblVerdictShares")->text();
  const QRegularExpressionMatch good = QRegularExpression("Good ([0-9]+)").match(shares);
  QVERIFY2(good.hasMatch() && good.captured(1).toInt() >= 85, qPrintable(shares));
}

void SingAlongTest::playAlongSoundsNoMelody() {
  // Neither sa nor pa, which the drone sounds.
  const std::string text = "ri ga ma da ni ri ga ma -";
  QVERIFY(render(text, folder() / "take.wav"));
  DeviceWindow f;
  f.singAlong("mnuPlayAlong", text);
  QVERIFY(f.prompts.shown.empty());
  const auto heard = parseWav(fileBytes(folder() / "heard.wav"));
  QVERIFY(heard && !heard->samples.empty());
  const auto take = parseWav(fileBytes(folder() / "take.wav"));
  // As long as the piece: its time was kept.
  QVERIFY(std::abs(static_cast<double>(heard->samples.size()) / heard->sampleRate -
                   static_cast<double>(take->samples.size()) / take->sampleRate) < 0.5);
  // What sounded has no note of the melody in it.
  const PitchTrack track = trackPitch(heard->samples, heard->sampleRate);
  const PitchLaneModel& model = f.window->singAlong().lane()->model();
  QVERIFY(model.hasPiece());
  int melodic = 0;
  const PlaySettings& settings = f.window->program().settings;
  const double saHz = compiledSaHz(settings.sruthiPitch, settings.pitchReference);
  for (const float hz : track.hz) {
    if (hz <= 0.0f || saHz <= 0.0) continue;
    const double cents = std::remainder(1200.0 * std::log2(hz / saHz), 1200.0);
    if (std::abs(cents) > 60.0 && std::abs(std::abs(cents) - 498.0) > 60.0 && std::abs(cents - 702.0 + 1200.0) > 60.0)
      ++melodic;
  }
  QVERIFY2(melodic < 20, qPrintable(QString::number(melodic)));
  QVERIFY(!f.window->program().settings.melodyMuted);
}

void SingAlongTest::withLoopATakeIsOnePass() {
  qputenv("SWARODI_AUDIO_IN", "null");
  test::WindowFixture f;
  f.typeText(kPiece);
  f.find<QCheckBox>("chkLoop")->setChecked(true);
  int loops = 0;
  f.playback().everyYield = [&] {
    loops = f.playback().engine().driver().counts.loopRestarts;
    if (loops > 0) f.window->stopClicked();
  };
  QSignalSpy recorded(&f.window->singAlong(), &SingAlongCommand::takeRecorded);
  f.find<QAction>("mnuSingAlong")->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, 30000);
  QCOMPARE(loops, 0);
  QVERIFY(!f.window->program().play.playStopFlag);  // it ended by itself
  // The box is left as the user set it, for the next Play.
  QVERIFY(f.find<QCheckBox>("chkLoop")->isChecked());
  QVERIFY(f.window->program().play.loopChecked);
}

void SingAlongTest::anInputThatCannotOpenIsToldAndNothingPlays() {
  qputenv("SWARODI_AUDIO_IN", "file:/nonexistent/take.wav");
  DeviceWindow f;
  f.prompts.answers = {PromptAnswer::Ok};
  f.window->findChild<QPlainTextEdit*>("txtComp")->setPlainText(kPiece);
  f.window->findChild<QAction*>("mnuSingAlong")->trigger();
  QTRY_COMPARE(f.prompts.shown.size(), size_t{1});
  QVERIFY(f.prompts.shown[0].text.find("Sing Along cannot listen") != std::string::npos);
  QVERIFY(f.prompts.shown[0].text.find("/nonexistent/take.wav") != std::string::npos);
  QVERIFY(!f.window->playing());
  QVERIFY(!fs::exists(folder() / "heard.wav") || fs::file_size(folder() / "heard.wav") < 100);
}

void SingAlongTest::aCalibrationThatHearsNoClickStoresNothing() {
  // A second of silence is all the input hears.
  std::vector<uint8_t> silence = wavHeader(2 * 44100, 44100);
  silence.resize(silence.size() + 2 * 44100, 0);
  std::ofstream(folder() / "take.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(silence.data()), static_cast<std::streamsize>(silence.size()));
  DeviceWindow f;
  f.prompts.answers = {PromptAnswer::Cancel};
  f.window->findChild<QAction*>("mnuCalibrateInput")->trigger();
  QCOMPARE(f.prompts.shown.size(), size_t{1});  // cancelled: nothing played
  f.prompts.answers = {PromptAnswer::Ok, PromptAnswer::Ok};
  f.window->findChild<QAction*>("mnuCalibrateInput")->trigger();
  QCOMPARE(f.prompts.shown.size(), size_t{3});
  QCOMPARE(f.prompts.shown[2].text,
           std::string("No measure: the clicks did not come back clearly (0 of 6 heard). The delay stored before stays."));
  QVERIFY(!OptionsFile::read(optionsFilePath()).options.value(kSoundInputDelayKey));
  // The clicks were played.
  const auto heard = parseWav(fileBytes(folder() / "heard.wav"));
  QVERIFY(heard && heard->samples.size() > 44100 * 4);
}

QTEST_MAIN(SingAlongTest)
#include "SingAlongTest.moc"
