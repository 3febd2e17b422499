// A take's verdicts in the window: a render of the piece with one note sung wrong, opened as a
// take, colours exactly that note off and lists it first; clicking it selects it and plays its
// phrase, and a take just sung gives the lane its summary too. A kept
// take opens again with its own verdicts, and only while they fit the text.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/ui/VerdictsPanel.h"
#include "common/ui/ReadableColours.h"
#include "documents/OptionsFile.h"
#include "sound/practice/TakeFile.h"
#include "sound/ui/PitchLane.h"
#include "support/UiTestSupport.h"

using namespace swarodi;
namespace fs = std::filesystem;

namespace {
constexpr const char* kPiece = "sa ri ga ma pa -";
// The third note a fourth too high, everything else as written.
constexpr const char* kSungWrong = "sa ri pa ma pa -";
constexpr int kWrongStart = 6;

// swarodi-cli render with the first-start settings, as the window has them.
bool render(const fs::path& folder, const std::string& text, const fs::path& wav) {
  std::ofstream(folder / "sung.txt") << text;
  const std::string command = "cd '" + folder.string() + "' && SWARODI_AUDIO=null '" + SWARODI_CLI_PATH +
                              "' render sung.txt -o '" + wav.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

struct Tint {
  int start;
  int length;
  QTextCharFormat::UnderlineStyle underline;
};

std::vector<Tint> tints(test::WindowFixture& f) {
  std::vector<Tint> found;
  for (const QTextEdit::ExtraSelection& s : f.find<QPlainTextEdit>("txtComp")->extraSelections())
    if (s.format.hasProperty(QTextFormat::ForegroundBrush))
      found.push_back({s.cursor.selectionStart(), s.cursor.selectionEnd() - s.cursor.selectionStart(),
                       s.format.underlineStyle()});
  return found;
}

void openTake(test::WindowFixture& f, const fs::path& take) {
  f.prompts.fileAnswers.push_back(take.string());
  f.find<QAction>("mnuOpenTake")->trigger();
}

QString origin(test::WindowFixture& f) { return f.find<QLabel>("lblVerdictOrigin")->text(); }
}  // namespace

class TakeVerdictsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void theWrongNoteIsColouredListedAndPlayed();
  void aPlacePlaysItsPhraseAsThePieceSoundsIt();
  void aSungTakeGivesTheLaneItsSummary();
  void aKeptTakeOpensWithItsOwnVerdictsWhileTheyFit();
  void unreadableFilesAreToldAndChangeNothing();
  void thresholdsAreKeptAndRefusedOutOfOrder();
  void theClassesReadOnLightAndDarkEditors();

 private:
  fs::path folder() const { return fs::path(dir_->path().toStdString()); }
  std::unique_ptr<QTemporaryDir> dir_;
};

void TakeVerdictsTest::init() {
  std::error_code ignored;
  fs::remove_all(userConfigFolder(), ignored);
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(render(folder(), kSungWrong, folder() / "wrong.wav"));
}

void TakeVerdictsTest::theWrongNoteIsColouredListedAndPlayed() {
  test::WindowFixture f;
  f.typeText(kPiece);
  f.window->program().document.documentModified = 0;
  openTake(f, folder() / "wrong.wav");

  const std::vector<Tint> shown = tints(f);
  QCOMPARE(shown.size(), size_t{5});
  int off = 0;
  for (const Tint& t : shown) {
    if (t.underline != QTextCharFormat::WaveUnderline) continue;
    ++off;
    QCOMPARE(t.start, kWrongStart);
    QCOMPARE(t.length, 2);
  }
  QCOMPARE(off, 1);
  QVERIFY(f.find<QLabel>("lblVerdictShares")->text().contains(QString("Good 80") + QChar(0x00A0) + "%"));
  QVERIFY(f.find<QLabel>("lblVerdictShares")->text().contains(QString("Off 20") + QChar(0x00A0) + "%"));

  auto* places = f.find<QListWidget>("lstWorstPlaces");
  QCOMPARE(places->count(), 1);
  QVERIFY2(places->item(0)->text().startsWith("ga at 0.64 s: "), qPrintable(places->item(0)->text()));
  QVERIFY(places->item(0)->text().contains("cents sharp"));
  const int playsBefore = f.playback().plays;
  const QRect row = places->visualItemRect(places->item(0));
  QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, row.center());
  QCOMPARE(f.window->selectionStart(), kWrongStart);
  QCOMPARE(f.window->selectionLength(), 2);
  QCOMPARE(f.playback().plays, playsBefore + 1);
  // The lane shows the take, at the place chosen.
  auto* lane = f.find<PitchLane>("PitchLane");
  QVERIFY(lane->isVisible());
  QVERIFY(lane->model().hasPiece());
  QVERIFY(!lane->model().sung().empty());
  QCOMPARE(lane->model().position(), 0.64);
  QCOMPARE(f.window->program().play.lastCompiledText, std::string("sa ri ga ma pa"));
  // Opening a take is no change to the document.
  QVERIFY(!f.window->documentModified());
  // With the place still selected, a take is still held against the whole piece.
  openTake(f, folder() / "wrong.wav");
  QCOMPARE(tints(f).size(), size_t{5});
  QCOMPARE(f.window->selectionStart(), kWrongStart);
  QCOMPARE(f.window->selectionLength(), 2);

  // An edit leaves the colours behind: they would point at other notes.
  f.find<QPlainTextEdit>("txtComp")->textCursor().insertText("sa ");
  QVERIFY(tints(f).empty());
  QVERIFY(!places->isEnabled());
}

// Three phrases, the middle one at double speed, its second note sung a fourth too high.
void TakeVerdictsTest::aPlacePlaysItsPhraseAsThePieceSoundsIt() {
  const std::string piece = "sa ri - (ga ma pa) | pa -";
  QVERIFY(render(folder(), "sa ri - (ga da pa) | pa -", folder() / "phrase.wav"));
  test::WindowFixture f;
  f.typeText(piece);
  f.window->program().document.documentModified = 0;
  openTake(f, folder() / "phrase.wav");
  auto* places = f.find<QListWidget>("lstWorstPlaces");
  QVERIFY(places->count() >= 1);
  QVERIFY2(places->item(0)->text().startsWith("ma at "), qPrintable(places->item(0)->text()));
  const int playsBefore = f.playback().plays;
  QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, places->visualItemRect(places->item(0)).center());
  QCOMPARE(f.playback().plays, playsBefore + 1);
  QCOMPARE(f.window->program().play.lastCompiledText, std::string("(ga ma pa)"));
  QCOMPARE(f.window->selectionStart(), static_cast<int>(piece.find("ma")));
  QCOMPARE(f.window->selectionLength(), 2);
  QCOMPARE(f.window->editorText(), piece);
  QVERIFY(!f.window->documentModified());
  QVERIFY(f.find<QListWidget>("lstWorstPlaces")->isEnabled());  // no edit: the places still hold
}

void TakeVerdictsTest::aSungTakeGivesTheLaneItsSummary() {
  test::WindowFixture f;
  f.typeText(kPiece);
  std::string error;
  std::optional<WavSamples> wav = readTakeFile((folder() / "wrong.wav").string(), error);
  QVERIFY2(wav, error.c_str());
  f.window->takeVerdicts().takeEnded(wav->samples, wav->sampleRate);
  QCOMPARE(f.find<PitchLane>("PitchLane")->caption(), QString("Good 80 %, Fair 0 %, Off 20 %, Octave 0 %, Missing 0 %"));
}

void TakeVerdictsTest::aKeptTakeOpensWithItsOwnVerdictsWhileTheyFit() {
  test::WindowFixture f;
  f.typeText(kPiece);
  openTake(f, folder() / "wrong.wav");
  const fs::path kept = folder() / "kept.wav";
  f.prompts.fileAnswers.push_back(kept.string());
  f.find<QAction>("mnuSaveTake")->trigger();
  QVERIFY(fs::exists(kept));
  QVERIFY(fs::exists(folder() / "kept.json"));
  std::ifstream in(folder() / "kept.json");
  const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  QVERIFY2(json.find(R"("summary":{"good":4,"fair":0,"off":1,"octave":0,"missing":0},"worst":[2])") != std::string::npos,
           json.c_str());

  openTake(f, kept);
  QCOMPARE(origin(f), QString("Verdicts read from kept.json."));
  QCOMPARE(f.find<QListWidget>("lstWorstPlaces")->count(), 1);

  // What swarodi-cli score printed for a take opens the same way.
  std::ofstream(folder() / "piece.txt") << kPiece;
  const std::string score = "cd '" + folder().string() + "' && SWARODI_AUDIO=null '" + SWARODI_CLI_PATH +
                            "' score piece.txt --take wrong.wav > wrong.json";
  QCOMPARE(std::system(score.c_str()), 0);
  openTake(f, folder() / "wrong.wav");
  QCOMPARE(origin(f), QString("Verdicts read from wrong.json."));
  QVERIFY(f.find<QListWidget>("lstWorstPlaces")->item(0)->text().startsWith("ga at 0.64 s: "));

  // Saving again over the kept take asks before the verdicts beside it are replaced.
  f.prompts.fileAnswers.push_back(kept.string());
  f.prompts.answers.push_back(PromptAnswer::No);
  f.find<QAction>("mnuSaveTake")->trigger();
  QCOMPARE(f.prompts.shown.back().title, std::optional<std::string>("Save Take"));

  // A file that cannot be written is told, and nothing beside it is touched.
  const struct {
    fs::path take;
    const char* said;
  } failures[] = {
      {folder() / "absent" / "take.wav", "cannot write"},
      {folder() / "blocked.wav", "the recording was saved, but not its verdicts"},
  };
  fs::create_directory(folder() / "blocked.json");
  for (const auto& failure : failures) {
    f.prompts.fileAnswers.push_back(failure.take.string());
    f.prompts.answers.push_back(PromptAnswer::Yes);  // replacing blocked.json, which is a folder
    if (!fs::exists(verdictsPathOf(failure.take))) f.prompts.answers.pop_back();
    f.prompts.answers.push_back(PromptAnswer::Ok);
    f.find<QAction>("mnuSaveTake")->trigger();
    QVERIFY2(f.prompts.shown.back().text.find(failure.said) != std::string::npos, f.prompts.shown.back().text.c_str());
  }
  QVERIFY(!fs::exists(folder() / "absent"));
  QVERIFY(fs::is_directory(folder() / "blocked.json"));

  // Another text: the kept verdicts are not its own, so the take is scored against it.
  f.typeText("sa ri pa ma pa -");
  openTake(f, kept);
  QVERIFY2(origin(f).startsWith("Scored again"), qPrintable(origin(f)));
  QCOMPARE(f.find<QListWidget>("lstWorstPlaces")->item(0)->flags(), Qt::NoItemFlags);
}

void TakeVerdictsTest::unreadableFilesAreToldAndChangeNothing() {
  test::WindowFixture f;
  f.prompts.answers.push_back(PromptAnswer::Ok);
  openTake(f, folder() / "wrong.wav");  // nothing to hold it against
  QVERIFY(f.prompts.shown.back().text.find("no notation") != std::string::npos);
  f.typeText(kPiece);
  f.window->program().document.documentModified = 0;
  f.prompts.answers.push_back(PromptAnswer::Ok);
  f.find<QAction>("mnuSaveTake")->trigger();  // nothing sung yet
  QVERIFY(f.prompts.shown.back().text.find("no take to save") != std::string::npos);

  std::ofstream(folder() / "notes.wav") << "not a recording";
  f.prompts.answers.push_back(PromptAnswer::Ok);
  openTake(f, folder() / "notes.wav");
  QVERIFY2(f.prompts.shown.back().text.find("is not a 16-bit PCM WAV file") != std::string::npos,
           f.prompts.shown.back().text.c_str());
  QVERIFY(tints(f).empty());

  // Damaged verdicts beside a take: told, and the take is scored instead.
  fs::copy_file(folder() / "wrong.wav", folder() / "damaged.wav");
  std::ofstream(folder() / "damaged.json") << R"({"result":0,"notes":[{"index":0,"text":)";
  f.prompts.answers.push_back(PromptAnswer::Ok);
  openTake(f, folder() / "damaged.wav");
  QVERIFY2(f.prompts.shown.back().text.find("damaged.json") != std::string::npos, f.prompts.shown.back().text.c_str());
  QCOMPARE(tints(f).size(), size_t{5});
  QVERIFY(!f.window->documentModified());
}

void TakeVerdictsTest::thresholdsAreKeptAndRefusedOutOfOrder() {
  test::WindowFixture f;
  f.typeText(kPiece);
  openTake(f, folder() / "wrong.wav");
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog && dialog->objectName() == "frmVerdictThresholds");
    dialog->findChild<QSpinBox*>("spnGoodCents")->setValue(50);  // looser than fair: refused
    f.prompts.answers.push_back(PromptAnswer::Ok);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    dialog->findChild<QSpinBox*>("spnGoodCents")->setValue(20);
    dialog->findChild<QSpinBox*>("spnFairCents")->setValue(400);
    dialog->findChild<QSpinBox*>("spnFairMs")->setValue(150);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  f.find<QAction>("mnuVerdictThresholds")->trigger();
  QCOMPARE(f.prompts.shown.back().title, std::optional<std::string>("Verdict Thresholds"));
  const OptionsFile stored = OptionsFile::read(optionsFilePath()).options;
  QCOMPARE(stored.value("verdictGoodCents"), std::optional<std::string>("20"));
  QCOMPARE(stored.value("verdictFairMs"), std::optional<std::string>("150"));
  QCOMPARE(f.window->takeVerdicts().thresholds().goodCents, 20.0);
  // The take shown is judged again: the sharp note is now within the fair class.
  QVERIFY(f.find<QLabel>("lblVerdictShares")->text().contains(QString("Fair 20") + QChar(0x00A0) + "%"));
  for (const Tint& t : tints(f)) QCOMPARE(t.underline, QTextCharFormat::NoUnderline);
  // A new window starts with them.
  test::WindowFixture again;
  QCOMPARE(again.window->takeVerdicts().thresholds().fairMs, 150.0);
}

void TakeVerdictsTest::theClassesReadOnLightAndDarkEditors() {
  for (const QColor background : {QColor(Qt::white), QColor(255, 255, 224), QColor(Qt::black), QColor(43, 43, 43),
                                   QColor(0, 0, 128)}) {
    std::vector<QColor> seen;
    for (const Verdict v : {Verdict::Good, Verdict::Fair, Verdict::Off, Verdict::Octave, Verdict::Missing}) {
      const QColor colour = verdictColour(v, background);
      QVERIFY2(contrastRatio(colour, background) >= kReadableContrast,
               qPrintable(colour.name() + " on " + background.name()));
      for (const QColor& other : seen) QVERIFY2(colour != other, qPrintable(colour.name() + " twice on " + background.name()));
      seen.push_back(colour);
    }
  }
}

QTEST_MAIN(TakeVerdictsTest)
#include "TakeVerdictsTest.moc"
