// Practice > Repeat After Me in the window, the sound heard at its pace through a file and the
// answers sung from another: every round plays in one stream, a phrase and its gap, each answer
// is scored and listed and coloured in the editor; with Loop a round is a play of its own and a
// phrase sung out of tune comes again.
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

  // The student's answers as the input file, one take over every round: silence while each
  // phrase plays, then the phrase as the program sounds it, without drone, its second note off by
  // the round's cents.
  void singAnswers(const std::vector<double>& cents) {
    ProgramState& shown = window->program();
    std::string error;
    const auto rounds = buildRepeatRounds(kPiece, repeatPhrases(kPiece, 0, 0),
                                          {shown.melam, shown.frequencies, shown.settings, "32"}, error);
    QVERIFY2(rounds.has_value(), error.c_str());
    QCOMPARE(rounds->size(), cents.size());
    const SampleClock clock(shown.settings.sampleRate);
    std::vector<int16_t> take;
    for (size_t k = 0; k < rounds->size(); ++k) {
      const RepeatRound& round = (*rounds)[k];
      const std::vector<int16_t> sung = phraseSung(round, cents[k]);
      const auto phrase = static_cast<size_t>(clock.samplesAtUnits(round.phraseUnits));
      take.resize(take.size() + phrase, 0);
      take.insert(take.end(), sung.begin(), sung.begin() + static_cast<std::ptrdiff_t>(std::min(phrase, sung.size())));
      take.resize(take.size() + phrase - std::min(phrase, sung.size()), 0);
    }
    std::vector<uint8_t> bytes =
        wavHeader(static_cast<uint32_t>(2 * take.size()), static_cast<uint32_t>(shown.settings.sampleRate));
    const auto* raw = reinterpret_cast<const uint8_t*>(take.data());
    bytes.insert(bytes.end(), raw, raw + 2 * take.size());
    std::ofstream(file("answer.wav"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
    ::setenv("SWARODI_AUDIO_IN", ("file:" + file("answer.wav")).c_str(), 1);
  }

  std::vector<int16_t> phraseSung(const RepeatRound& round, double cents) {
    auto program = std::make_unique<ProgramState>(window->program());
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
    if (exportWav(job, table, table.lastBlockIndex, program->settings.instrumentCode, 0, sruthiFile) <= 0) return {};
    std::string error;
    const auto sung = readTakeFile(phrase, error);
    return sung ? sung->samples : std::vector<int16_t>{};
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
  void everyRoundIsOnePlayAndEachAnswerScoredInItsGap();
  void withLoopAPhraseOutOfTuneComesAgain();
  void whatCannotBeDoneIsSaid();
};

void RepeatAfterMeTest::everyRoundIsOnePlayAndEachAnswerScoredInItsGap() {
  PacedWindow w;
  // Heard as two plays, each would take its answer from the start of the input, the first.
  w.singAnswers({30.0, 0.0});
  w.start(false);
  QCOMPARE(w.answers(), QStringList({"Phrase 1 of 2: 3 of 4 notes good", "Phrase 2 of 2: 4 of 4 notes good"}));
  QCOMPARE(w.window->findChild<QLabel*>("lblRepeatCue")->text(), QString("Every phrase has been answered"));
  // The answers are shown as a take is: seven of the eight notes in the good class.
  QVERIFY(w.window->findChild<QWidget*>("frmVerdicts")->isVisible());
  QVERIFY2(w.window->findChild<QLabel*>("lblVerdictShares")->text().contains(QRegularExpression("Good.88.%")),
           qPrintable(w.window->findChild<QLabel*>("lblVerdictShares")->text()));
  // The document, its text and its tempo are as they were.
  QCOMPARE(w.window->findChild<QPlainTextEdit*>("txtComp")->toPlainText(), QString(kPiece));
  QVERIFY(!w.window->documentModified());
  QCOMPARE(w.window->tempoText(), std::string("32"));
  QVERIFY(!w.window->playing());
  // What was heard: one play of two rounds, each its phrase and as long a gap.
  std::string error;
  const auto heard = readTakeFile(w.file("heard.wav"), error);
  QVERIFY2(heard.has_value(), error.c_str());
  QVERIFY(heard->samples.size() >= static_cast<size_t>(2.56 * heard->sampleRate));
}

void RepeatAfterMeTest::withLoopAPhraseOutOfTuneComesAgain() {
  PacedWindow w;
  w.singAnswers({30.0, 30.0});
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
