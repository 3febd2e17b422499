// The command line end to end: the JSON reports other tools compare against.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct Outcome {
  std::string output;
  int status;
};

Outcome runCli(const std::string& arguments, const std::string& input) {
  // Tests run in parallel processes: each call gets its own input file.
  static int calls = 0;
  const std::string inputPath =
      testing::TempDir() + "cli-input-" + std::to_string(getpid()) + "-" + std::to_string(++calls) + ".txt";
  std::ofstream(inputPath, std::ios::binary) << input;
  const std::string command = std::string(SWARODI_CLI_PATH) + " " + arguments + " < " + inputPath + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> chunk{};
  while (size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
  const int status = pclose(pipe);
  return {output, WEXITSTATUS(status)};
}

TEST(Cli, CompileReportsTheTable) {
  const struct {
    const char* arguments;
    const char* text;
    const char* json;
  } cases[] = {
      {"compile --instrument 0 --sruthi 0 -", "sa ri | ga",
       R"({"result":0,"messages":[],"words":[152,2,1308,512,80,1472,432,149,151,2,1635,512,149,139,139],)"
       R"("blockStart":[0,8,13],"blockTextStart":[1,8,11],"lastBlockIndex":1})"},
      {"compile --tempo 40 --melam 15 --scale tempered -", "ri",
       R"({"result":0,"messages":[],"words":[151,2,6986,640,149,139,139],"blockStart":[0,5],)"
       R"("blockTextStart":[1,3],"lastBlockIndex":0})"},
      {"compile --instrument 0 -", "sa {F} ga",
       R"({"result":0,"messages":[],"segments":[{"result":0,"messages":[],"words":[151,2,1648,512,149,139,139],)"
       R"("blockStart":[0,5],"blockTextStart":[1,4],"lastBlockIndex":0},{"result":0,"messages":[],)"
       R"("words":[151,2,8241,512,149,139,139],"blockStart":[0,5],"blockTextStart":[1,4],"lastBlockIndex":0}]})"},
      {"compile -", "sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa\r\n",
       R"({"result":-1,"messages":[["sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa sa\r\n\r\n)"
       R"( Phrase exceeds 20 notes - split suitably","SWARODI"]],"words":[],"blockStart":[0,0],)"
       R"("blockTextStart":[1,0],"lastBlockIndex":0})"},
      {"count --tempo 32 -", "sa ri {t50} ga ma", R"({"label":" 4","playDuration":1.64})"},
      // The tempo box keeps its value within 1..100, as typing into it would.
      {"compile --tempo 0 -", "sa",
       R"({"result":0,"messages":[],"words":[151,1,6593,16,149,139,139],"blockStart":[0,5],)"
       R"("blockTextStart":[1,3],"lastBlockIndex":0})"},
      {"count --tempo 150 -", "sa", R"({"label":" 1","playDuration":1})"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = runCli(c.arguments, c.text);
    EXPECT_EQ(outcome.status, 0) << c.arguments;
    EXPECT_EQ(outcome.output, std::string(c.json) + "\n") << c.arguments;
  }
}

TEST(Cli, BadCommandLinesFailWithAMessage) {
  const struct {
    const char* arguments;
    int status;
  } cases[] = {{"compile --melam 73 -", 2},
               {"compile --instrument 2 -", 2},
               {"compile --scale just -", 2},
               {"compile /no/such/file", 1},
               {"compile", 2},
               {"frobnicate -", 2},
               {"compile --tempoo 40 -", 2},
               {"count -x -", 2},
               {"compile /tmp", 1},
               {"compile /dev/zero", 1},
               {"info /dev/zero", 1}};
  for (const auto& c : cases) {
    const Outcome outcome = runCli(c.arguments, "sa");
    EXPECT_EQ(outcome.status, c.status) << c.arguments;
    EXPECT_NE(outcome.output.find("swarodi-cli"), std::string::npos) << c.arguments;
  }
  const Outcome endless = runCli("count -", std::string(5u << 20, 's'));
  EXPECT_EQ(endless.status, 1);
  EXPECT_NE(endless.output.find("cannot read -: File too large"), std::string::npos) << endless.output;
}

}  // namespace
