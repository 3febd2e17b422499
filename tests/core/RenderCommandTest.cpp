// swarodi-cli render, run as a user would run it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SynthTestSupport.h"
#include "sound/synth/SoundFileAtRate.h"
#include "sound/synth/WavReader.h"

namespace swarodi::test {
namespace {

namespace fs = std::filesystem;

class RenderCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("swarodi-render-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the command on text; returns the exit code and fills output with standard output.
  // shellFirst runs before the command in the same shell.
  int render(const std::string& text, const std::string& options, const std::string& wav = "out.wav",
             const std::string& shellFirst = "", const std::string& input = "piece.txt") {
    return cli(text, "render " + input + " -o " + wav + " " + options, shellFirst, input);
  }
  // Play on the file device, as fast as it renders.
  int playInto(const std::string& wav, const std::string& text, const std::string& options) {
    return cli(text, "play " + options + " piece.txt", "SWARODI_AUDIO=file:" + (folder / wav).string() + ",fast");
  }
  int cli(const std::string& text, const std::string& arguments, const std::string& shellFirst = "",
          const std::string& input = "piece.txt") {
    std::ofstream(folder / input, std::ios::binary) << text;
    const std::string command = "cd '" + folder.string() + "' && " + shellFirst + " XDG_CACHE_HOME='" +
                                folder.string() + "' '" + SWARODI_CLI_PATH + "' " + arguments + " 2>stderr.txt";
    FILE* pipe = popen(command.c_str(), "r");
    output.clear();
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<int16_t> samples(const std::string& wav = "out.wav") {
    std::ifstream in(folder / wav, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto parsed = parseWav(bytes);
    return parsed ? parsed->samples : std::vector<int16_t>{};
  }
  // The program's data, linked into folder/data so that one file can be replaced.
  fs::path ownDataCopy() {
    const fs::path data = folder / "data";
    fs::create_directory(data);
    const fs::path own = fs::path(SWARODI_CLI_PATH).parent_path() / ".." / ".." / "data";
    for (const auto& entry : fs::directory_iterator(own))
      fs::create_symlink(entry.path(), data / entry.path().filename());
    return data;
  }
  static std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string errors() {
    std::ifstream in(folder / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder;
  std::string output;
};

TEST_F(RenderCommandTest, WritesTheWavAndReportsIt) {
  ASSERT_EQ(render("sa ri ga ma | pa da ni Sa", "--rate 11025"), 0) << errors();  // the sizes below are at 11025
  const auto size = fs::file_size(folder / "out.wav");
  const std::string head =
      "{\"result\":" + std::to_string(size - 44) + ",\"bytes\":" + std::to_string(size) + ",\"seconds\":";
  ASSERT_EQ(output.rfind(head, 0), 0u) << output;
  // The piece's 2.56 s and its ending: the drone's fade at least, the longest echo at most.
  const double seconds = std::stod(output.substr(head.size()));
  EXPECT_DOUBLE_EQ(seconds, (size - 44) / 22050.0);
  EXPECT_GE(seconds, 2.56 + 1.0);
  EXPECT_LE(seconds, 2.56 + 1.5 + 5 * 6000 / 11025.0 + 0.02);
  EXPECT_EQ(samples().size(), (size - 44) / 2);
}

TEST_F(RenderCommandTest, RefusesWhatSaveWavRefuses) {
  struct Case {
    std::string text;
    std::string options;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"[only a comment]", "", 1, "No notation for saving as wav"},
      {"sa ri", "--echo maybe", 2, "--echo must be off or on"},
      {"sa ri", "--laghu 6", 2, "--laghu must be 3, 4, 5, 7 or 9"},
      {"sa ri", "--echo-strengths 1,2,3", 2, "five per cent values"},
  };
  for (const Case& c : cases) {
    fs::remove(folder / "out.wav");
    EXPECT_EQ(render(c.text, c.options), c.exitCode) << c.text << " " << c.options;
    EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
    EXPECT_FALSE(fs::exists(folder / "out.wav"));
  }
}

TEST_F(RenderCommandTest, AnExportThatFailsExitsWithOneAndLeavesTheOldFile) {
  std::ofstream(folder / "old.wav") << "old";
  ASSERT_EQ(::mkfifo((folder / "fifo.wav").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"gone/out.wav", "No such file or directory"},   {"fifo.wav", "Not a regular file"},
      {"/dev/full", "Not a regular file"},             {"gone/out.flac", "No such file or directory"},
      {"gone/out.mp3", "No such file or directory"},
  };
  for (const auto& [target, message] : cases) {
    EXPECT_EQ(render("sa ri ga ma", "", target), 1) << target;
    EXPECT_NE(errors().find(message), std::string::npos) << errors();
    EXPECT_NE(output.find("\"result\":-75,"), std::string::npos) << target << ": the same failure for every format";
  }
  // A file size limit stops the write half way, as a full disk would.
  EXPECT_EQ(render("sa ri ga ma | pa da ni Sa", "", "old.wav", "trap '' XFSZ; ulimit -f 8;"), 1);
  EXPECT_NE(errors().find("Error in writing wav file File too large: nothing was written and the old file is kept"),
            std::string::npos)
      << errors();
  EXPECT_NE(output.find("\"result\":-75,"), std::string::npos) << output;
  std::ifstream in(folder / "old.wav");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 4) << "piece, stderr, old, fifo, no leftovers";
}

TEST_F(RenderCommandTest, ADroneThatCannotBeResampledExitsWithOne) {
  // The program's data, but with a folder where the sruthi file should be.
  const fs::path data = ownDataCopy();
  fs::remove(data / "sr3e.wav");
  fs::create_directory(data / "sr3e.wav");
  EXPECT_EQ(render("sa ri ga ma", "--sruthi 4 --temp-sruthi 20", "out.wav", "SWARODI_DATA_DIR=data"), 1);
  EXPECT_NE(errors().find("Error in file access Is a directory"), std::string::npos) << errors();
  EXPECT_FALSE(fs::exists(folder / "out.wav"));
}

// At each rate the file checked is the one the synthesizer loads; a damaged beat file gives no
// beats at all (not noise), a damaged drone no drone.
TEST_F(RenderCommandTest, MissingAndDamagedSoundFilesAreToldAtEitherRate) {
  const struct {
    const char* file;     // at 11025; the other rate's copy is "name-RATE.wav"
    const char* content;  // nullptr: no such file at all
    const char* message;  // RATE stands for the file's name at the rate
  } cases[] = {{"talsnd10.wav", nullptr, "Talsound wav file not found. Auto thaalam will not work"},
               {"talsnd10.wav", "RIFF, but not a wave", "Talsound wav file RATE is damaged. Auto thaalam will not work"},
               {"sr3e.wav", "RIFF, but not a wave", "Sruthi file sr3e.wav is damaged: wav file will not have sruthi sound"}};
  for (const int rate : {11025, 44100}) {
    const std::string options = " --sruthi 4 --echo off --rate " + std::to_string(rate);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(rate) + " " + c.file);
      fs::remove_all(folder / "data");
      const fs::path data = ownDataCopy();
      const std::string name = soundFileAtRate(c.file, rate);
      // The same piece without what the damaged file would have given.
      const bool beats = std::string(c.file) == "talsnd10.wav";
      const std::string without = beats ? "--thaalam none --sruthi-volume 9" : "--thaalam auto --sruthi-volume 0";
      ASSERT_EQ(render("sa ri ga ma", without + options, "without.wav", "SWARODI_DATA_DIR=data"), 0);
      fs::remove(data / name);
      if (c.content != nullptr) std::ofstream(data / name) << c.content;
      EXPECT_EQ(render("sa ri ga ma", "--thaalam auto --sruthi-volume 9" + options, "out.wav", "SWARODI_DATA_DIR=data"), 0);
      std::string message = c.message;
      if (const size_t at = message.find("RATE"); at != std::string::npos) message.replace(at, 4, name);
      EXPECT_NE(errors().find(message), std::string::npos) << errors();
      EXPECT_EQ(samples("out.wav"), samples("without.wav")) << "nothing of the damaged file is heard";
    }
  }
  ASSERT_EQ(render("sa ri ga ma", "--thaalam none", "out.wav", "SWARODI_DATA_DIR=data"), 0);
  EXPECT_EQ(errors().find("Talsound"), std::string::npos) << "no beats asked for: " << errors();
}

// A render ended by a signal leaves the old file and no temporary; one killed outright leaves its
// temporary, which the next render into that folder recognises and removes.
TEST_F(RenderCommandTest, AnEndedRenderLeavesNoTemporary) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "sa ri ga ma pa da ni Sa | ";
  std::ofstream(folder / "long.txt") << text;
  const auto temporaries = [&] {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(".out.wav.swarodi-")) ++found;
    return found;
  };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(signal);
    std::ofstream(folder / "out.wav") << "old";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
      ::chdir(folder.c_str());
      ::execl(SWARODI_CLI_PATH, SWARODI_CLI_PATH, "render", "long.txt", "-o", "out.wav", "--rate", "44100",
              "--temp-sruthi", "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int wait = 0; wait < 2000 && temporaries() == 0; ++wait) ::usleep(5000);
    ASSERT_EQ(temporaries(), 1) << "the render never began its file";
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    EXPECT_EQ(readText(folder / "out.wav"), "old");
    EXPECT_EQ(temporaries(), signal == SIGKILL ? 1 : 0);
    EXPECT_EQ(fs::is_empty(folder / "swarodi"), signal != SIGKILL) << "the temporary drone";
  }
  ASSERT_EQ(render("sa ri", "", "out.wav"), 0) << errors();
  EXPECT_EQ(temporaries(), 0);
}

// Runs adjusted up and down at the same moment each hear their own drone, remove it when they
// end, and clear the file a killed run left.
TEST_F(RenderCommandTest, EachRunHasItsOwnTemporaryDrone) {
  const std::string text = "saaa saaa saaa saaa , ri ri ri ri";
  const std::string options = "--sruthi-volume 9 --echo off --thaalam none --temp-sruthi ";
  ASSERT_EQ(render(text, options + "40", "up-alone.wav"), 0) << errors();
  ASSERT_EQ(render(text, options + "-40", "down-alone.wav"), 0) << errors();
  fs::create_directories(folder / "swarodi");
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const fs::path leftover = folder / "swarodi" / ("srtemp-" + std::to_string(gone) + ".wav");
  std::ofstream(leftover) << "RIFF";

  std::string all = "cd '" + folder.string() + "' && export XDG_CACHE_HOME='" + folder.string() + "' && {";
  for (int i = 0; i < 4; ++i)
    for (const char* way : {"up", "down"})
      all += std::string(" '") + SWARODI_CLI_PATH + "' render piece.txt -o " + way + std::to_string(i) + ".wav " +
             options + (way[0] == 'u' ? "40" : "-40") + " >/dev/null 2>&1 &";
  ASSERT_EQ(std::system((all + " wait; }").c_str()), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(samples("up" + std::to_string(i) + ".wav"), samples("up-alone.wav")) << i;
    EXPECT_EQ(samples("down" + std::to_string(i) + ".wav"), samples("down-alone.wav")) << i;
  }
  EXPECT_FALSE(samples("up-alone.wav").empty());
  EXPECT_TRUE(fs::is_empty(folder / "swarodi"));
}

TEST_F(RenderCommandTest, ThaalamModesAndTheFineAdjustmentAreHeard) {
  const std::string text = "saaa saaa , ri";
  // The measurements below read the samples at the standard rate.
  ASSERT_EQ(render(text, "--rate 11025 --sruthi-volume 0", "manual.wav"), 0);
  ASSERT_EQ(render(text, "--rate 11025 --sruthi-volume 0 --thaalam none", "none.wav"), 0);
  ASSERT_EQ(render(text, "--rate 11025 --sruthi-volume 0 --thaalam auto --beat-volume 12", "auto.wav"), 0);
  EXPECT_EQ(samples("manual.wav"), samples("none.wav"));
  EXPECT_NE(samples("manual.wav"), samples("auto.wav"));

  ASSERT_EQ(render(text, "--rate 11025 --sruthi-volume 5 --echo off --temp-sruthi 60", "up.wav"), 0) << errors();
  EXPECT_TRUE(fs::is_empty(folder / "swarodi")) << "the temporary drone outlived its run";
  ASSERT_EQ(render(text, "--rate 11025 --sruthi-volume 5 --echo off", "plain.wav"), 0);
  const auto up = samples("up.wav");
  const auto plain = samples("plain.wav");
  const std::span<const int16_t> steadyUp(up.data() + 3000, 1323);
  const std::span<const int16_t> steadyPlain(plain.data() + 3000, 1323);
  const double plainHz = measuredPitchHz(steadyPlain, 1318.6);
  EXPECT_NEAR(centsBetween(measuredPitchHz(steadyUp, plainHz * 1.035), plainHz), 60.0, 1.0);
}

// Each segment with its instrument, one after the other, exactly as Play sounds them.
TEST_F(RenderCommandTest, ATextWithInstrumentChangesIsRenderedAsItPlays) {
  const std::string text = "sa ri $ ga ma {F} pa $ da ni Sa {V} Sa ni $ da pa";
  for (const std::string options : {"--thaalam auto --beat-volume 12", "--thaalam none --instrument 3"}) {
    ASSERT_EQ(render(text, options, "rendered.wav"), 0) << errors();
    ASSERT_EQ(playInto("played.wav", text, options), 0) << errors();
    const auto rendered = samples("rendered.wav");
    EXPECT_GT(rendered.size(), 3u * 11025) << options;
    EXPECT_EQ(rendered, samples("played.wav")) << options;
  }
  ASSERT_EQ(render("sa ri $ ga ma pa $ da ni Sa Sa ni $ da pa", "--thaalam auto --beat-volume 12", "one.wav"), 0);
  EXPECT_NE(samples("one.wav"), samples("rendered.wav"));
}

TEST_F(RenderCommandTest, TheOutputsExtensionChoosesTheFormat) {
  const std::string text = "sa ri ga ma | pa da ni Sa";
  ASSERT_EQ(render(text, "", "out.wav"), 0);
  const std::string wavReport = output;
  ASSERT_EQ(render(text, "", "out.flac"), 0) << errors();
  const auto seconds = [](const std::string& report) { return report.substr(report.find("\"seconds\"")); };
  EXPECT_EQ(seconds(output), seconds(wavReport)) << output;
  EXPECT_EQ(output.substr(0, output.find(",\"bytes\"")), wavReport.substr(0, wavReport.find(",\"bytes\"")));
  EXPECT_LT(fs::file_size(folder / "out.flac"), fs::file_size(folder / "out.wav"));
  ASSERT_EQ(render(text, "--quality 0", "low.ogg"), 0) << errors();
  ASSERT_EQ(render(text, "--quality 10", "high.ogg"), 0) << errors();
  EXPECT_LT(fs::file_size(folder / "low.ogg"), fs::file_size(folder / "high.ogg"));
  ASSERT_EQ(render(text, "--quality 2", "out.mp3"), 0) << errors();
  EXPECT_GT(fs::file_size(folder / "out.mp3"), 0u);

  EXPECT_EQ(render(text, "--quality 11", "bad.ogg"), 2);
  EXPECT_NE(errors().find("--quality"), std::string::npos) << errors();
  EXPECT_FALSE(fs::exists(folder / "bad.ogg"));
}

TEST_F(RenderCommandTest, ANotationFileKeepsItsThaalamUnlessAnOptionChangesIt) {
  // Dhruva in Sankeerna jathi, three notes per aksharam; long enough for the cycles to part.
  std::string piece = "999999 0 0221022 025 03 09 00 \"12222222212122222222122222222\"";
  for (int bar = 0; bar < 8; ++bar) piece += " sa ri ga ma |";
  piece += "\r\n";
  const std::string auto12 = "--sruthi-volume 0 --thaalam auto --beat-volume 12 ";
  ASSERT_EQ(render(piece, auto12, "file.wav", "", "dhruva.swd"), 0) << errors();
  ASSERT_EQ(render(piece, auto12 + "--thaalam-index 0 --laghu 9 --nadai 3", "given.wav", "", "dhruva.swd"), 0);
  ASSERT_EQ(render(piece, auto12 + "--thaalam-index 4 --laghu 4 --nadai 4", "aadhi.wav", "", "dhruva.swd"), 0);
  ASSERT_EQ(render(piece, auto12 + "--laghu 4", "chathusra.wav", "", "dhruva.swd"), 0);
  ASSERT_EQ(render(piece, auto12 + "--thaalam-index 0 --laghu 4 --nadai 3", "chathusraGiven.wav", "", "dhruva.swd"), 0);
  EXPECT_EQ(samples("file.wav"), samples("given.wav"));
  EXPECT_NE(samples("file.wav"), samples("aadhi.wav"));
  EXPECT_EQ(samples("chathusra.wav"), samples("chathusraGiven.wav"));
  EXPECT_NE(samples("file.wav"), samples("chathusra.wav"));
}

// Only typed options are judged as options; a file's own laghu, even one the dialog does not offer,
// is taken as its reader takes it, and so are its stored beats, exactly as after Open.
TEST_F(RenderCommandTest, ANotationFilesThaalamPlaysAsOpenLeavesIt) {
  for (const char* laghu : {"06", "08"}) {
    const std::string piece = std::string("999999 0 0221022 032 04 ") + laghu + " 04 \"12\" sa\r\n";
    EXPECT_EQ(render(piece, "", "out.wav", "", "laghu.swd"), 0) << laghu << errors();
    EXPECT_EQ(cli(piece, "play laghu.swd", "SWARODI_AUDIO=null", "laghu.swd"), 0) << laghu << errors();
  }

  std::string text;
  for (int bar = 0; bar < 4; ++bar) text += " sa ri ga ma |";
  const auto swd = [&](const std::string& header) { return "999999 0 0221022 032 04 " + header + text + "\r\n"; };
  const std::string options = "--sruthi-volume 0 --thaalam auto --beat-volume 12";
  const auto renderFile = [&](const std::string& header, const std::string& more, const std::string& wav) {
    EXPECT_EQ(render(swd(header), options + more, wav, "", "piece.swd"), 0) << header << more << errors();
    return samples(wav);
  };
  const auto ones = renderFile("04 04 \"111\"", "", "ones.wav");
  const auto aadhi = renderFile("04 04 \"12221212\"", "", "aadhi.wav");
  EXPECT_NE(ones, aadhi) << "the stored field, not the cycle of thaalam 4 in laghu 4";
  EXPECT_EQ(ones, renderFile("09 00 \"111\"", "", "dhruva.wav")) << "the numbers do not rebuild the field";
  EXPECT_EQ(aadhi, renderFile("04 04 \"111\"", " --laghu 4", "rebuilt.wav")) << "a typed laghu rebuilds it";
  EXPECT_EQ(renderFile("04 04 \"\"", "", "empty.wav"),
            renderFile("04 04 \"12221212\"", " --thaalam none", "none.wav"))
      << "an empty field sounds no beats";

  ASSERT_EQ(cli(swd("04 04 \"111\""), "play " + options + " piece.swd",
                "SWARODI_AUDIO=file:" + (folder / "played.wav").string() + ",fast", "piece.swd"),
            0)
      << errors();
  EXPECT_EQ(samples("played.wav"), ones);
}

TEST_F(RenderCommandTest, ATextLongerThanPlayTakesIsReportedCut) {
  const std::string longText = "sa ri ga ma" + std::string(28000, ' ') + "pa";
  ASSERT_EQ(render(longText, "--thaalam none"), 0) << errors();
  EXPECT_NE(output.find("\"tooLong\":true"), std::string::npos) << output;
  EXPECT_NE(errors().find("File too long. Only first 28000 characters will play"), std::string::npos) << errors();
  ASSERT_EQ(cli(longText, "play --thaalam none piece.txt", "SWARODI_AUDIO=null"), 0) << errors();
  EXPECT_NE(output.find("\"tooLong\":true"), std::string::npos) << output;
  EXPECT_NE(errors().find("File too long"), std::string::npos) << errors();

  ASSERT_EQ(render(longText.substr(0, 28000), "--thaalam none"), 0) << errors();
  EXPECT_NE(output.find("\"tooLong\":false"), std::string::npos) << output;
  EXPECT_EQ(errors().find("File too long"), std::string::npos) << errors();
}

// A practice track is the passage written out pass by pass: it renders as that text would, and
// the report says when each pass begins.
TEST_F(RenderCommandTest, APracticeTrackRendersAsItsPassesWrittenOut) {
  const std::string text = "[warm up] sa ri ga ma | pa da | ni Sa ||\nSa ni da pa | ma ga | ri sa ||";
  const std::string options = "--thaalam auto --passage 10:40 --repeat 2 --ramp 50:50:100 --speeds 1,2";
  ASSERT_EQ(render(text, options, "practice.wav"), 0) << errors();
  EXPECT_NE(output.find("\"repeats\":[{\"tempoPercent\":50,\"speed\":1,\"startSeconds\":0},"
                        "{\"tempoPercent\":50,\"speed\":2,\"startSeconds\":5.12},"
                        "{\"tempoPercent\":100,\"speed\":1,\"startSeconds\":10.24},"
                        "{\"tempoPercent\":100,\"speed\":2,\"startSeconds\":12.8}]"),
            std::string::npos)
      << output;
  const std::string passage = "sa ri ga ma | pa da | ni Sa ||";
  const std::string writtenOut = "{t64} " + passage + " |\n{t64} (" + passage + " -\n" + passage + ") |\n{t32} " +
                                 passage + " |\n{t32} (" + passage + " -\n" + passage + ") |\n";
  ASSERT_EQ(render(writtenOut, "--thaalam auto", "written.wav"), 0) << errors();
  EXPECT_EQ(samples("practice.wav"), samples("written.wav"));

  const std::pair<std::string, std::string> refused[] = {
      {"--passage 40:10", "--passage must be FROM:TO"},
      {"--ramp 70:5", "--ramp must be START:STEP:TARGET"},
      {"--speeds 1,4", "--speeds must be a list of 1, 2 and 3"},
      {"--repeat 0", "--repeat"},
      {"--ramp 5:5:100", "10..400 per cent"},
  };
  for (const auto& [bad, message] : refused) {
    EXPECT_EQ(render(text, bad), 2) << bad;
    EXPECT_NE(errors().find(message), std::string::npos) << bad << ": " << errors();
  }
}

// A lesson at 75 ramped from 70 %: notes of 107 hundredths, longer than a typed directive holds.
// With the melody silent and nothing but the beats sounding, every beat falls on its aksharam
// at the tempo of its repeat, and the next repeat's first beat follows one aksharam later.
TEST_F(RenderCommandTest, APracticeTracksBeatsFollowEachRepeatsTempo) {
  const std::string options =
      "--tempo 75 --nadai 2 --sruthi-volume 0 --echo off --thaalam auto --repeat 3 --ramp 70:15:100";
  ASSERT_EQ(render(", , , , | , , , , ||", options, "ramp.wav"), 0) << errors();
  EXPECT_NE(output.find("\"repeats\":[{\"tempoPercent\":70,\"speed\":1,\"startSeconds\":0},"
                        "{\"tempoPercent\":85,\"speed\":1,\"startSeconds\":8.57},"
                        "{\"tempoPercent\":100,\"speed\":1,\"startSeconds\":15.63}]"),
            std::string::npos)
      << output;
  const std::vector<int16_t> heard = samples("ramp.wav");
  constexpr double kRate = 44100;
  std::vector<double> beats;  // where a sound begins after a tenth of a second of silence
  int64_t lastLoud = -static_cast<int64_t>(kRate);
  for (size_t i = 0; i < heard.size(); ++i) {
    if (std::abs(heard[i]) < 300) continue;
    if (static_cast<int64_t>(i) - lastLoud > kRate / 10) beats.push_back(i / kRate);
    lastLoud = static_cast<int64_t>(i);
  }
  std::vector<double> expected;
  double at = 0;
  for (const double percent : {70.0, 85.0, 100.0})
    for (int aksharam = 0; aksharam < 4; ++aksharam, at += 2 * 0.75 * 100 / percent) expected.push_back(at);
  ASSERT_EQ(beats.size(), expected.size());
  for (size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i], expected[i], 0.004) << "beat " << i;
}

}  // namespace
}  // namespace swarodi::test
