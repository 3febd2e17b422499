// Every window command that listens or scores, run with the pitch tracker's library hidden (the
// test's environment names it as missing): each tells why once, and the window, its text and
// its play stay as they were.
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>

#include "sound/synth/WavReader.h"
#include "support/UiTestSupport.h"

using namespace swarodi;
namespace fs = std::filesystem;

class PitchLibraryMissingTest : public QObject {
  Q_OBJECT
 private slots:
  void eachListeningCommandTellsAndLeavesTheWindowAsItWas();
};

void PitchLibraryMissingTest::eachListeningCommandTellsAndLeavesTheWindowAsItWas() {
  test::TestFolder settings;
  QTemporaryDir dir;
  // A real input, so the missing library is the only thing that can stop a take.
  const fs::path heard = fs::path(dir.path().toStdString()) / "heard.wav";
  std::vector<uint8_t> silence = wavHeader(2 * 44100, 44100);
  silence.resize(silence.size() + 2 * 44100, 0);
  std::ofstream(heard, std::ios::binary)
      .write(reinterpret_cast<const char*>(silence.data()), static_cast<std::streamsize>(silence.size()));
  qputenv("SWARODI_AUDIO_IN", ("file:" + heard.string()).c_str());

  const struct {
    const char* action;
    int questionsFirst;  // answered Ok before the command begins
    const char* title;
  } commands[] = {
      {"mnuSingAlong", 0, "Sing Along"},
      {"mnuPlayAlong", 0, "Sing Along"},
      {"mnuRepeatAfterMe", 0, "Repeat After Me"},
      {"mnuCalibrateInput", 1, nullptr},
      {"mnuOpenTake", 0, "Open Take"},
  };
  const QString text = "sa ri ga ma pa da ni Sa |";
  test::WindowFixture f;
  f.typeText(text.toStdString());
  f.window->program().document.documentModified = 0;
  for (const auto& command : commands) {
    f.prompts.shown.clear();
    f.prompts.answers.assign(static_cast<size_t>(command.questionsFirst) + 1, PromptAnswer::Ok);
    QAction* action = f.find<QAction>(command.action);
    action->trigger();
    QTRY_COMPARE(f.prompts.shown.size(), static_cast<size_t>(command.questionsFirst) + 1);
    QTest::qWait(50);  // nothing more comes
    QCOMPARE(f.prompts.shown.size(), static_cast<size_t>(command.questionsFirst) + 1);
    const ShownMessage& told = f.prompts.shown.back();
    QVERIFY2(told.text.find("The pitch tracking library " SWARODI_AUBIO_SONAME " is not installed (Debian package "
                            "libaubio5)") != std::string::npos,
             told.text.c_str());
    if (command.title) QCOMPARE(told.title, std::optional<std::string>(command.title));
    QVERIFY(f.prompts.fileAnswers.empty() && f.prompts.dialogs.empty());
    QVERIFY(!f.window->playing());
    QVERIFY(action->isEnabled());
    QCOMPARE(f.find<QPlainTextEdit>("txtComp")->toPlainText(), text);
    QVERIFY(!f.window->documentModified());
  }
}

QTEST_MAIN(PitchLibraryMissingTest)
#include "PitchLibraryMissingTest.moc"
