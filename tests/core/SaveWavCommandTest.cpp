// File > Save Wav without a window: the question, the proposed name, the refusals, the cancels,
// and the file that the whole command writes.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "program/HeadlessWindow.h"
#include "program/SaveWavCommand.h"
#include "sound/PlayHost.h"
#include "sound/TempoBox.h"
#include "sound/synth/WavReader.h"

namespace swarodi::test {
namespace {

// Play preparation on a window-less editor, with a log of what the command did to the window.
class FakeSaveWavHost : public HeadlessWindow, public ExportCompile {
 public:
  FakeSaveWavHost(ProgramState& program, Prompts& prompts)
      : preparation_(program.play, program.compiler, program.melam, program.frequencies, program.settings,
                     program.table, *this, prompts, pump_) {
    preparation_.startPlayback = [this] { log.push_back("played aloud"); };
    tempoChanged = [&program](const std::string& text) {
      return applyTempoBoxChange(text, program.compiler, program.settings);
    };
    setTempoText("32");
  }

  void focusEditor() override { log.push_back("focus"); }
  void clearNoteCountLabel() override { log.push_back("count cleared"); }
  void checkSruthiVolumeItem(int index) override { log.push_back("sruthi vol " + std::to_string(index)); }
  void setSaveWavNoticeVisible(bool visible) override {
    noticeVisible = visible;
    log.push_back(visible ? "notice shown" : "notice hidden");
  }
  void compileForExport(const std::function<bool()>& exportTable) override {
    log.push_back("play");
    preparation_.compileForExport(exportTable);
  }
  // Play pressed after the command.
  void playClicked() { preparation_.beginPlay(); }
  void putControlsBack() override {
    unlockControlsAfterPlay();
    log.push_back("controls back");
  }

  bool noticeVisible = false;
  std::vector<std::string> log;

 private:
  NullPump pump_;
  PlayPreparation preparation_;
};

// Remembers whether the notice was up while the dialog was open.
class DialogWatchingPrompts : public ScriptedPrompts {
 public:
  std::optional<std::string> saveFile(const FileDialogRequest& request) override {
    noticeDuringDialog = host != nullptr && host->noticeVisible;
    return ScriptedPrompts::saveFile(request);
  }
  FakeSaveWavHost* host = nullptr;
  bool noticeDuringDialog = false;
};

class SaveWavCommandTest : public ::testing::Test {
 protected:
  SaveWavCommandTest() {
    prompts.host = &host;
    program.document.fileDialogFolder = folder.path().string();
    chooseSruthi(program.settings, 2);
  }

  SaveWavCommand command() { return SaveWavCommand(program, host, host, prompts, "/home/user/Documents"); }
  std::string wav() const { return folder.file("piece.wav"); }

  ProgramState program;
  DialogWatchingPrompts prompts;
  FakeSaveWavHost host{program, prompts};
  ScratchFolder folder;
};

TEST(SaveWavEstimate, SizeAndQuestion) {
  struct Case {
    float seconds;
    int64_t bytes;
    int64_t kilobytes;
  };
  const Case cases[] = {
      {1.28f, 28268, 28},
      {0.25f, 5556, 5},            // 5556.5: the half goes to the even neighbour
      {0.75f, 16582, 16},          // 16581.5
      {2516.0f / 22050, 2560, 3},  // 2.5 KB goes up
      {0.0f, 44, 0},
  };
  for (const Case& c : cases) {
    const WavSizeEstimate estimate = estimateWavSize(c.seconds);
    EXPECT_EQ(estimate.bytes, c.bytes) << c.seconds;
    EXPECT_EQ(estimate.kilobytes, c.kilobytes) << c.seconds;
  }
  EXPECT_EQ(
      saveWavQuestion(estimateWavSize(1.28f)),
      "The .wav file will play for 1.28 second(s) and will be about 28 KB long  Creating and saving the wav file "
      "takes about a second or less, even for a long piece");
  EXPECT_NE(saveWavQuestion(estimateWavSize(12.5f)).find(" for 12.5 second(s) and will be about 269 KB long"),
            std::string::npos);
}

TEST(SaveWavEstimate, ProposedName) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/user/raga.swd", "/home/user/raga.wav"},
      {"/home/user/raga.SWD", "/home/user/raga.wav"},
      {"a.swd", "a.wav"},
      {"", ""},
      {"*Untitled*", ""},
      {"/home/user/raga", ""},
      {"/home/user/raga.sw", ""},
      {"/home/user/raga.swdx", ""},
      {"a.b", ""},
  };
  for (const auto& [path, proposed] : cases) EXPECT_EQ(proposedWavName(path), proposed) << path;
}

TEST_F(SaveWavCommandTest, OkAndAFileWriteTheWav) {
  host.editor = "sa ri ga ma | pa da ni Sa";
  program.document.currentFilePath = folder.file("piece.swd");
  prompts.answers = {PromptAnswer::Ok};
  prompts.files = {wav()};
  command().run();

  ASSERT_EQ(prompts.shown.size(), 1u) << prompts.shown.back().text;
  EXPECT_EQ(prompts.shown[0].title, "SWARODI - Save Wav");
  EXPECT_NE(prompts.shown[0].text.find("play for 2.56 second(s) and will be about 55 KB long"), std::string::npos);
  ASSERT_EQ(prompts.dialogs.size(), 1u);
  const FileDialogRequest& dialog = prompts.dialogs[0];
  EXPECT_EQ(dialog.filter, " wave files|*.wav| FLAC files|*.flac| Ogg Vorbis files|*.ogg| MP3 files|*.mp3");
  EXPECT_EQ(dialog.defaultExtension, "wav");
  EXPECT_EQ(dialog.startFolder, folder.path().string());
  EXPECT_EQ(dialog.fileName, wav());
  EXPECT_TRUE(dialog.confirmOverwrite);
  EXPECT_TRUE(prompts.noticeDuringDialog);
  EXPECT_FALSE(host.noticeVisible);

  const std::string bytes = readBytes(wav());
  ASSERT_GT(bytes.size(), 44u);
  const auto parsed = parseWav(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->samples.size(), (bytes.size() - 44) / 2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"count cleared", "notice shown", "notice hidden", "play",
                                                "controls back", "focus"}))
      << "compiled, never played aloud";
  EXPECT_FALSE(host.controlsLocked);
  EXPECT_FALSE(host.busyPointer);
  host.log.clear();
  host.playClicked();
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "played aloud"), 1) << "the next Play plays";
  EXPECT_EQ(program.document.fileDialogFolder, "/home/user/Documents");
  EXPECT_FLOAT_EQ(program.document.playDuration, 2.56f);

  prompts.answers = {PromptAnswer::Ok};
  prompts.files = {folder.file("again.wav")};
  command().run();
  EXPECT_EQ(readBytes(folder.file("again.wav")), bytes) << "a second export of the same text is the same file";
}

TEST_F(SaveWavCommandTest, TheSelectionIsCountedAndSaved) {
  host.editor = "sa ri {t50} ga ma pa da";
  host.selStart = 0;
  host.selLength = 17;
  prompts.answers = {PromptAnswer::Ok};
  prompts.files = {wav()};
  command().run();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_NE(prompts.shown[0].text.find("play for 1.64 second(s) and will be about 35 KB long"), std::string::npos)
      << prompts.shown[0].text;
  ASSERT_TRUE(parseWav([&] {
    const std::string bytes = readBytes(wav());
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }()));
  EXPECT_EQ(program.play.lastCompiledText, "sa ri {t50} ga ma");
}

TEST_F(SaveWavCommandTest, AnEmptyTextIsRefusedBeforeAnyDialog) {
  struct Case {
    std::string text;
    ShownMessage message;
  };
  const Case cases[] = {
      {"", {"No notation for saving as wav", "SWARODI"}},
      {"[only a comment] - |", {"No notation for saving as wav", "SWARODI"}},
  };
  for (const Case& c : cases) {
    prompts.shown.clear();
    host.log.clear();
    host.editor = c.text;
    command().run();
    EXPECT_EQ(prompts.shown, std::vector<ShownMessage>{c.message}) << c.text;
    EXPECT_TRUE(prompts.dialogs.empty()) << c.text;
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "play"), 0) << c.text;
    EXPECT_EQ(program.document.fileDialogFolder, folder.path().string());
  }
}

TEST_F(SaveWavCommandTest, CancelWritesNothing) {
  host.editor = "sa ri ga ma";
  prompts.answers = {PromptAnswer::Cancel};
  command().run();
  EXPECT_TRUE(prompts.dialogs.empty());

  prompts.answers = {PromptAnswer::Ok};
  prompts.files = {std::nullopt};
  command().run();
  EXPECT_EQ(prompts.dialogs.size(), 1u);
  EXPECT_FALSE(host.noticeVisible);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "play"), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_EQ(program.document.fileDialogFolder, folder.path().string());
}

// The menu's instrument is back afterwards; a segment that does not compile leaves no file, in
// any format, although the segments before it were written.
TEST_F(SaveWavCommandTest, InstrumentChangesAreSavedSegmentBySegment) {
  program.settings.menuInstrumentCode = program.settings.instrumentCode = 0;
  const auto exported = [&](const std::string& text, const std::string& name) {
    host.editor = text;
    prompts.shown.clear();
    prompts.answers = {PromptAnswer::Ok};
    prompts.files = {folder.file(name)};
    command().run();
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.shown.back().text;
    const std::string bytes = readBytes(folder.file(name));
    const auto parsed = parseWav(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return parsed ? parsed->samples : std::vector<int16_t>{};
  };
  const auto flute = exported("sa ri ga ma {F} pa da ni Sa", "flute.wav");
  const auto veena = exported("sa ri ga ma {V} pa da ni Sa", "veena.wav");
  // The notes take the same time; each piece then ends as its last instrument releases.
  ASSERT_GT(flute.size(), 11025u);
  ASSERT_GT(veena.size(), 11025u);
  EXPECT_TRUE(std::equal(flute.begin(), flute.begin() + 5000, veena.begin())) << "the first segment on the menu's";
  EXPECT_NE(flute, veena) << "the second on the directive's";
  EXPECT_EQ(program.settings.instrumentCode, 0);

  std::string refused = "sa ri {F} ga ma - ";
  for (int i = 0; i < 21; ++i) refused += "sa ";
  for (const std::string name : {"late.wav", "late.flac"}) {
    host.editor = refused;
    host.selStart = host.selLength = 0;  // the refusal selected the phrase at fault
    prompts.shown.clear();
    const SaveWavOutcome outcome = command().compileAndExport(folder.file(name));
    EXPECT_FALSE(outcome.fileCreated) << name;
    ASSERT_FALSE(prompts.shown.empty()) << name;
    EXPECT_NE(prompts.shown.back().text.find("Phrase exceeds 20 notes"), std::string::npos) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
    EXPECT_EQ(program.settings.instrumentCode, 0) << name;
    EXPECT_FALSE(host.controlsLocked) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 2);
}

TEST_F(SaveWavCommandTest, ARefusedCompileWritesNothing) {
  std::string refused = "ga ma - ";
  for (int i = 0; i < 21; ++i) refused += "sa ";
  host.editor = refused;
  prompts.answers = {PromptAnswer::Ok};
  prompts.files = {wav()};
  command().run();
  EXPECT_NE(prompts.shown.back().text.find("Phrase exceeds 20 notes"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(wav()));
  EXPECT_FALSE(host.controlsLocked);
}

}  // namespace
}  // namespace swarodi::test
