// Practice > Repeat After Me in the window, the sound heard at its pace through a file and the
// answer sung from another: each round plays a phrase and its gap, the answer is scored and
// listed and coloured in the editor, and with Loop a phrase sung out of tune comes again.
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "editing/CallAndResponse.h"
#include "sound/WavExport.h"
#include "sound/practice/TakeFile.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

namespace {
namespace fs = std::filesystem;

// Two bars alike, so one answer fits every round.
constexpr const char* kPiece = "sa ri ga ma | sa ri ga ma |";

// The window on the engine that $SWARODI_AUDIO names: a file written at the pace it is heard.
struct PacedWindow {
  test::ScriptedPrompts prompts;
  std::unique_ptr<MainWindow> window;
  QTemporaryDir folder;

  PacedWindow() {
    test::useStandInSoundDataWhenMissing();
    ::setenv("SWARODI_AUDIO", ("file:" + file("heard.wav")).c_str(), 1);
    window = std::make_unique<MainWindow>(&prompts);
    window->show();
    window->program().play.countInChecked = false;
    window->findChild<QPlainTextEdit*>("txtComp")->setPlainText(kPiece);
    window->program().document.documentModified = 0;
    // A play first: on a loaded machine the first play after start, which reads the sound data
    // and makes the drone while the input already runs, has been placed late against the input.
    window->playClicked();
  }
  ~PacedWindow() { ::setenv("SWARODI_AUDIO", "null", 1); }
  std::string file(const std::string& name) const { return (fs::path(folder.path().toStdString()) / name).string(); }

  // The student's answer to the first round, as the input file: silence while the phrase plays,
  // then the phrase as the program sounds it, without drone, one note `cents` off.
  void singAnswer(double cents) {
    ProgramState& shown = window->program();
    auto program = std::make_unique<ProgramState>(shown);
    std::string error;
    const auto rounds = buildRepeatRounds(kPiece, repeatPhrases(kPiece, 0, 0),
                                          {program->melam, program->frequencies, program->settings, "32"}, error);
    QVERIFY2(rounds.has_value(), error.c_str());
    const RepeatRound& round = rounds->front();
    HeadlessPlayHost host;
    host.editor = round.text.substr(0, round.text.find(" |\n"));
    RecordingPrompts quiet;
    NullPump pump;
    PlayPreparation preparation(program->play, program->compiler, program->melam, program->frequencies,
                                program->settings, program->table, host, quiet, pump);
    preparation.beginPlay();
    BlockTable& table = program->table;
    int note = 0;
    for (size_t w = 0; w < table.words.size(); ++w)
      if (table.noteText[w].start > 0 && note++ == 1)
        table.words[w] = static_cast<int32_t>(std::lround(table.words[w] * std::exp2(cents / 1200.0)));
    std::vector<int16_t> buffer(kRenderCapacityBytes / 2), sruthi(kSruthiBufferBytes / 2);
    std::vector<uint8_t> beat(kBeatBufferBytes);
    ToneSynth synth;
    std::string sruthiFile;
    const std::string phrase = file("phrase.wav");
    WavExport job{program->settings, quiet, synth, buffer.data(), sruthi.data(), beat.data(), phrase};
    QVERIFY(exportWav(job, table, table.lastBlockIndex, program->settings.instrumentCode, 0, sruthiFile) > 0);
    const auto sung = readTakeFile(phrase, error);
    QVERIFY2(sung.has_value(), error.c_str());
    const int32_t rate = sung->sampleRate;
    std::vector<int16_t> take(static_cast<size_t>(SampleClock(rate).samplesAtUnits(round.phraseUnits)), 0);
    take.insert(take.end(), sung->samples.begin(), sung->samples.end());
    std::vector<uint8_t> bytes = wavHeader(static_cast<uint32_t>(2 * take.size()), static_cast<uint32_t>(rate));
    const auto* raw = reinterpret_cast<const uint8_t*>(take.data());
    bytes.insert(bytes.end(), raw, raw + 2 * take.size());
    std::ofstream(file("answer.wav"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
    ::setenv("SWARODI_AUDIO_IN", ("file:" + file("answer.wav")).c_str(), 1);
  }

  QStringList answers() const {
    QStringList lines;
    const auto* list = window->findChild<QListWidget*>("lstRepeatAnswers");
    for (int k = 0; list && k < list->count(); ++k) lines << list->item(k)->text();
    return lines;
  }
  void start(bool loop) {
    window->findChild<QCheckBox*>("chkLoop")->setChecked(loop);
    window->findChild<QAction*>("mnuRepeatAfterMe")->trigger();
  }
};
}  // namespace

class RepeatAfterMeTest : public QObject {
  Q_OBJECT
 private slots:
  void eachPhraseIsPlayedThenItsAnswerScored();
  void withLoopAPhraseOutOfTuneComesAgain();
  void whatCannotBeDoneIsSaid();
};

void RepeatAfterMeTest::eachPhraseIsPlayedThenItsAnswerScored() {
  PacedWindow w;
  w.singAnswer(0.0);
  w.start(false);
  QCOMPARE(w.answers(), QStringList({"Phrase 1 of 2: 4 of 4 notes good", "Phrase 2 of 2: 4 of 4 notes good"}));
  QCOMPARE(w.window->findChild<QLabel*>("lblRepeatCue")->text(), QString("Every phrase has been answered"));
  // The last answer is shown as a take is: every note in the good class.
  QVERIFY(w.window->findChild<QWidget*>("frmVerdicts")->isVisible());
  QVERIFY2(w.window->findChild<QLabel*>("lblVerdictShares")->text().contains(QRegularExpression("Good.100.%")),
           qPrintable(w.window->findChild<QLabel*>("lblVerdictShares")->text()));
  // The document, its text and its tempo are as they were.
  QCOMPARE(w.window->findChild<QPlainTextEdit*>("txtComp")->toPlainText(), QString(kPiece));
  QVERIFY(!w.window->documentModified());
  QCOMPARE(w.window->tempoText(), std::string("32"));
  QVERIFY(!w.window->playing());
  // What was heard: two rounds, each its phrase and as long a gap.
  std::string error;
  const auto heard = readTakeFile(w.file("heard.wav"), error);
  QVERIFY2(heard.has_value(), error.c_str());
  QVERIFY(heard->samples.size() >= static_cast<size_t>(2.56 * heard->sampleRate));
}

void RepeatAfterMeTest::withLoopAPhraseOutOfTuneComesAgain() {
  PacedWindow w;
  w.singAnswer(30.0);
  QTimer stopper;
  // After the second hearing of the first phrase, Stop.
  connect(&stopper, &QTimer::timeout, [&] {
    if (w.answers().size() >= 2 && w.window->playing()) w.window->stopClicked();
  });
  stopper.start(50);
  w.start(true);
  const QStringList lines = w.answers();
  QVERIFY2(lines.size() >= 2, qPrintable(lines.join("; ")));
  QVERIFY2(lines[0].startsWith("Phrase 1 of 2: 3 of 4 notes good"), qPrintable(lines[0]));
  QVERIFY2(lines[1].startsWith("Phrase 1 of 2 (try 2): "), qPrintable(lines[1]));
  QCOMPARE(w.window->findChild<QLabel*>("lblRepeatCue")->text(), QString("Stopped"));
  QVERIFY(!w.window->playing());
}

void RepeatAfterMeTest::whatCannotBeDoneIsSaid() {
  PacedWindow w;
  const struct {
    const char* text;
    const char* input;
    const char* says;
  } cases[] = {
      {"; ; | [words] |", "null", "There is no note to repeat here"},
      {kPiece, "file:/nonexistent/answer.wav", "Repeat After Me cannot listen: "},
      {kPiece, "microphone", "SWARODI_AUDIO_IN"},
  };
  for (const auto& c : cases) {
    w.window->findChild<QPlainTextEdit*>("txtComp")->setPlainText(c.text);
    ::setenv("SWARODI_AUDIO_IN", c.input, 1);
    w.prompts.answers = {PromptAnswer::Ok};
    w.prompts.shown.clear();
    w.start(false);
    QCOMPARE(w.prompts.shown.size(), size_t(1));
    QVERIFY2(w.prompts.shown[0].text.find(c.says) != std::string::npos, w.prompts.shown[0].text.c_str());
    QCOMPARE(w.prompts.shown[0].title, std::optional<std::string>("Repeat After Me"));
    QVERIFY(w.answers().isEmpty());
    QVERIFY(!w.window->playing());
    QCOMPARE(w.window->findChild<QPlainTextEdit*>("txtComp")->toPlainText(), QString(c.text));
  }
}

QTEST_MAIN(RepeatAfterMeTest)
#include "RepeatAfterMeTest.moc"
