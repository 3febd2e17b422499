// The gamakam viewer's pages as read from the two reference files, and the shipped quick codes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "CompileFixture.h"
#include "common/ProgramFolders.h"
#include "editing/GamakamReference.h"

namespace swarodi {
namespace {

namespace fs = std::filesystem;

class ReferenceFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("swarodi-gamakam-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void write(const char* name, const std::string& bytes) { std::ofstream(folder_ / name, std::ios::binary) << bytes; }
  fs::path folder_;
};

// A quick-codes file whose every topic holds its own name, laid out at the table's offsets.
std::string laidOutQuickCodes() {
  const QuickCodeTables& tables = quickCodeTables();
  std::string bytes(static_cast<size_t>(tables.quickCodeOffsets[10] + 200), '.');
  for (int k = 0; k < kQuickCodeTopicCount; ++k) {
    const std::string topic = "topic " + std::to_string(k) + "\r\nsa ri~after";
    bytes.replace(static_cast<size_t>(tables.quickCodeOffsets[k] - 1), topic.size(), topic);
  }
  return bytes;
}

TEST_F(ReferenceFolder, TipsComeWholeUnderTheirCaption) {
  write(kTipsFile, "Kampitham\r\nsa ri~ ga\r\n");
  const GamakamLoad loaded = loadGamakamPage(kTipsTopic, folder_);
  ASSERT_TRUE(loaded.page);
  EXPECT_EQ(loaded.page->caption, "SWARODI - Gamakam - Tips");
  EXPECT_EQ(loaded.page->text, "Kampitham\r\nsa ri~ ga\r\n");
}

TEST_F(ReferenceFolder, QuickCodeTopicsRunFromTheirOffsetToTheFirstTilde) {
  write(kQuickCodesFile, laidOutQuickCodes());
  const struct {
    int gamakTopic;
    const char* text;
    const char* name;
  } cases[] = {{kGeneralQuickCodeTopic, "topic 0\r\nsa ri", "General"},
               {1, "topic 1\r\nsa ri", "Suddha Rishabham"},
               {4, "topic 4\r\nsa ri", "Anthara Gaandhaaram"},
               {10, "topic 10\r\nsa ri", "Kaakali Nishaadham"}};
  for (const auto& c : cases) {
    const GamakamLoad loaded = loadGamakamPage(c.gamakTopic, folder_);
    ASSERT_TRUE(loaded.page) << c.gamakTopic;
    EXPECT_EQ(loaded.page->caption, std::string("SWARODI - Gamakam - Quick codes - ") + c.name);
    EXPECT_EQ(loaded.page->text, c.text);
  }
  EXPECT_EQ(quickCodeTables().quickCodeOffsets[4], 16577);
  EXPECT_EQ(quickCodeTables().quickCodeOffsets[0], 4);
}

TEST_F(ReferenceFolder, ATopicWithoutTildeKeepsTheWholeReadLimit) {
  std::string bytes(static_cast<size_t>(quickCodeTables().quickCodeOffsets[3] - 1), ' ');
  bytes += std::string(kQuickCodeReadLimit + 50, 'x');
  write(kQuickCodesFile, bytes);
  const GamakamLoad loaded = loadGamakamPage(3, folder_);
  ASSERT_TRUE(loaded.page);
  EXPECT_EQ(loaded.page->text.size(), static_cast<size_t>(kQuickCodeReadLimit));
  // A topic past the end of a short file is an empty page, not a failure.
  EXPECT_EQ(loadGamakamPage(10, folder_).page->text.size(), 0u);
}

TEST_F(ReferenceFolder, AMissingOrEmptyFileNamesItself) {
  EXPECT_EQ(loadGamakamPage(kTipsTopic, folder_).failure, "File gmktips.txt not found");
  write(kQuickCodesFile, "");
  EXPECT_EQ(loadGamakamPage(5, folder_).failure, "File gmkcode2.txt not found");
  fs::create_directory(folder_ / kTipsFile);  // a folder of that name is no file
  EXPECT_EQ(loadGamakamPage(kTipsTopic, folder_).failure, "File gmktips.txt not found");
  fs::remove(folder_ / kTipsFile);
  write(kTipsFile, std::string((1 << 20) + 1, 'x'));
  EXPECT_EQ(loadGamakamPage(kTipsTopic, folder_).failure, "File gmktips.txt is too large to show");
}

std::string shippedFile(const char* name) {
  std::ifstream in(programDataFolder() / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The shipped texts: Windows-1252 program text with CR LF line ends only.
TEST(ShippedReference, TextsUseCrLfLineEnds) {
  for (const char* name : {kTipsFile, kQuickCodesFile}) {
    const std::string bytes = shippedFile(name);
    ASSERT_FALSE(bytes.empty()) << name;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at byte " << i;
      }
      if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << " at byte " << i;
      }
    }
  }
}

// Every quick-code line starts with the directive of the melam its comment names, and plays in it.
TEST(ShippedReference, EveryQuickCodeStartsInPlaceAndCompilesInItsMelam) {
  const std::string file = shippedFile(kQuickCodesFile);
  const std::regex named(R"(melam (\d+))");
  const std::regex directive(R"(^\{m(\d+)\} )");
  for (int k = 0; k < kQuickCodeTopicCount; ++k) {
    const size_t start = static_cast<size_t>(quickCodeTables().quickCodeOffsets[k] - 1);
    ASSERT_LT(start, file.size());
    EXPECT_EQ(file[start], '[') << "topic " << k << " does not begin at its offset";
    const size_t end = file.find('~', start);
    ASSERT_NE(end, std::string::npos) << "topic " << k;
    EXPECT_LT(end - start, static_cast<size_t>(kQuickCodeReadLimit)) << "topic " << k;
    if (k + 1 < kQuickCodeTopicCount) {
      EXPECT_LT(end, static_cast<size_t>(quickCodeTables().quickCodeOffsets[k + 1] - 1)) << "topic " << k;
    }

    std::istringstream lines(file.substr(start, end - start));
    std::string line, melamComment;
    int codes = 0;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::smatch match;
      if (line.empty() || line[0] == '[' || line[0] == ' ') {
        if (std::regex_search(line, match, named)) melamComment = match[1];
        continue;
      }
      ++codes;
      ASSERT_TRUE(std::regex_search(line, match, directive)) << line;
      EXPECT_EQ(match[1].str(), melamComment) << line;
      EXPECT_EQ(line.substr(line.size() - 2), " -") << line;
      test::CompileFixture compile;
      EXPECT_EQ(compile.compileRaw(line), 0) << line;
      EXPECT_TRUE(compile.prompts.shown.empty()) << line;
      EXPECT_EQ(compile.program.melam.melamNumber, std::stoi(melamComment)) << line;
      EXPECT_GT(compile.program.table.blockTableFill, 3) << line;  // it made notes
      melamComment.clear();
    }
    EXPECT_GE(codes, 4) << "topic " << k;
  }
}

// The tips' examples (the lines set in by four blanks) play as they stand, labels and all.
TEST(ShippedReference, EveryTipsExampleCompiles) {
  std::istringstream lines(shippedFile(kTipsFile));
  std::string line;
  int examples = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("    ", 0) != 0 || line.size() < 2 || line.substr(line.size() - 2) != " -") continue;
    const std::string& example = line;
    ++examples;
    test::CompileFixture compile;
    EXPECT_EQ(compile.compileRaw(example), 0) << example;
    EXPECT_TRUE(compile.prompts.shown.empty()) << example;
    EXPECT_GT(compile.program.table.blockTableFill, 3) << example;  // it made notes
  }
  EXPECT_GE(examples, 20);
}

}  // namespace
}  // namespace swarodi
