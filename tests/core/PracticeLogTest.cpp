// The practice log: what a drill leaves in it, the file written and read back, damaged and
// unwritable logs told once and never in the way; and which pass of a drill is heard.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "editing/DrillProgress.h"
#include "editing/PracticeLogFile.h"
#include "editing/PracticeSubject.h"

namespace swarodi {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using test::readBytes;
using test::writeBytes;

const PracticeRecord kSarali{"lesson:sarali.swd", "Sarali Varisai", 80, {1, 2}, "2027-01-02"};
const PracticeRecord kOwnFile{"file:/home/u/my\tpiece.swd", "/home/u/my\tpiece.swd", 72.5, {3}, "2026-12-31"};

TEST(PracticeLog, KeepsTheBestTempoEverySpeedAndTheLastDay) {
  PracticeLog log;
  log.add(kSarali);
  log.add({kSarali.key, kSarali.name, 75, {3}, "2027-01-01"});
  log.add({kSarali.key, kSarali.name, 0, {1}, "2027-01-03"});
  const PracticeRecord* kept = log.find(kSarali.key);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(*kept, (PracticeRecord{kSarali.key, kSarali.name, 80, {1, 2, 3}, "2027-01-03"}));
  EXPECT_EQ(progressCaption(*kept), "80 % \u00B7 1 2 3 \u00B7 2027-01-03");
  EXPECT_EQ(progressCaption({"k", "n", 0, {2}, "2027-01-02"}), "2 \u00B7 2027-01-02");
  EXPECT_EQ(progressCaption(kOwnFile), "72.5 % \u00B7 3 \u00B7 2026-12-31");
}

TEST(PracticeLog, WrittenAndReadBackThroughTheFile) {
  ScratchFolder folder;
  const fs::path path = folder.path() / "swarodi" / "practice-log.txt";  // the folder is made on demand
  {
    PracticeLogFile file(path);
    EXPECT_TRUE(file.log().empty());
    file.add(kSarali);
    file.add(kOwnFile);
    EXPECT_EQ(file.takeMessage(), "");
  }
  PracticeLogFile again(path);
  EXPECT_EQ(again.log().records(), (std::vector<PracticeRecord>{kOwnFile, kSarali}));
  EXPECT_EQ(again.takeMessage(), "");
  EXPECT_FALSE(fs::exists(path.string() + ".bad"));
}

TEST(PracticeLog, WhatAnotherRunningCopyWroteIsKept) {
  ScratchFolder folder;
  const fs::path path = folder.path() / "practice-log.txt";
  PracticeLogFile first(path);
  PracticeLogFile second(path);
  EXPECT_TRUE(first.log().empty());
  second.add(kSarali);
  first.add(kOwnFile);
  EXPECT_EQ(PracticeLogFile(path).log().records(), (std::vector<PracticeRecord>{kOwnFile, kSarali}));
  EXPECT_EQ(first.takeMessage() + second.takeMessage(), "");
}

TEST(PracticeLog, ADamagedLogIsToldOnceKeptAsideAndStartedAfresh) {
  const std::string good = PracticeLog().text() + "lesson:janta.swd\t90\t1\t2027-01-01\tJanta Varisai\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
    size_t salvaged;
  } cases[] = {
      {"empty", "", "it is empty", 0},
      {"binary", std::string("\x7f" "ELF\x02\x01\x00\x00\xff\xfe", 10), "does not begin as a practice log does", 0},
      {"truncated", good + "lesson:sarali.swd\t8", "its last line is cut short", 1},
      {"fields missing", good + "lesson:sarali.swd\t80\n", "line 3: it has 2 fields instead of 5", 1},
      {"cut inside the last line", good.substr(0, good.size() - 1), "its last line is cut short", 0},
      {"tempo not a number", good + "k\tfast\t1\t2027-01-01\tn\n", "tempo \"fast\" is not a percentage", 1},
      {"tempo out of range", good + "k\t-5\t1\t2027-01-01\tn\n", "tempo \"-5\"", 1},
      {"speeds not speeds", good + "k\t80\t1,4\t2027-01-01\tn\n", "speeds \"1,4\"", 1},
      {"no date", good + "k\t80\t1\tyesterday\tn\n", "date \"yesterday\" is not a date", 1},
      {"bad escape", good + "k\\q\t80\t1\t2027-01-01\tn\n", "its name is not readable", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const std::string path = folder.file("practice-log.txt");
    writeBytes(path, c.bytes);
    writeBytes(path + ".bad", "an older damaged log");
    PracticeLogFile file(path);
    EXPECT_EQ(file.log().records().size(), c.salvaged);
    const std::string message = file.takeMessage();
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_NE(message.find(path + ".bad.2"), std::string::npos) << message;
    // Nothing is lost: the damaged bytes are kept, and so is the older one.
    EXPECT_EQ(readBytes(path + ".bad.2"), c.bytes);
    EXPECT_EQ(readBytes(path + ".bad"), "an older damaged log");
    // The fresh log holds what read, and later drills go into it.
    EXPECT_EQ(PracticeLog::parse(readBytes(path)).damage, "");
    file.add(kSarali);
    EXPECT_EQ(file.takeMessage(), "");
    EXPECT_EQ(PracticeLogFile(path).log().records().size(), c.salvaged + 1);
  }
}

TEST(PracticeLog, ALogThatIsNoFileIsSetAsideToo) {
  ScratchFolder folder;
  const fs::path path = folder.path() / "practice-log.txt";
  fs::create_directory(path);
  PracticeLogFile file(path);
  EXPECT_TRUE(file.log().empty());
  EXPECT_NE(file.takeMessage().find("could not be read"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(path.string() + ".bad"));
  file.add(kSarali);
  EXPECT_EQ(PracticeLogFile(path).log().records().size(), 1u);
}

TEST(PracticeLog, AFolderThatCannotBeWrittenIsToldOnceAndTheSessionGoesOn) {
  ScratchFolder folder;
  writeBytes(folder.file("plain-file"), "not a folder");
  PracticeLogFile file(folder.path() / "plain-file" / "swarodi" / "practice-log.txt");
  file.add(kSarali);
  const std::string message = file.takeMessage();
  EXPECT_NE(message.find("could not be written"), std::string::npos) << message;
  file.add(kOwnFile);
  EXPECT_EQ(file.takeMessage(), "");  // told once
  EXPECT_EQ(file.log().records().size(), 2u);  // still shown this session
  EXPECT_EQ(readBytes(folder.file("plain-file")), "not a folder");
}

PracticeTrack track(int repeats, std::vector<int> speeds, std::string_view passage = "sa ri ga ma |",
                    double pieceTempo = 32) {
  std::string error;
  return *buildPracticeTrack(passage, pieceTempo, {repeats, {70, 10, 90}, std::move(speeds)}, error);
}

TEST(DrillProgress, APassCountsOnceTheNextIsHeardOrThePlayEndsByItself) {
  const struct {
    const char* what;
    std::vector<int> heard;
    bool playedToEnd;
    double highestPercent;
    std::vector<int> speeds;
  } cases[] = {
      {"stopped in the first pass", {0}, false, 0, {}},
      {"stopped in repeat 2's speed 2", {0, 1, 2, 3}, false, 70, {1, 2}},
      {"played through, some passes unseen", {0, 3}, true, 90, {1, 2}},
      {"nothing heard", {}, true, 0, {}},
      {"a Loop play around again", {4, 5, 0}, false, 90, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrillProgress drill(track(3, {1, 2}));
    for (const int pass : c.heard) drill.heard(pass);
    drill.ended(c.playedToEnd);
    const PracticeRecord record = drill.record("k", "n", "2027-01-02");
    EXPECT_EQ(record.highestPercent, c.highestPercent);
    EXPECT_EQ(record.speeds, c.speeds);
    EXPECT_EQ(drill.anythingPlayed(), !c.speeds.empty());
  }
}

TEST(DrillProgress, ThePassHeardIsFoundInTheTextAsThePlayCompilesIt) {
  // "+" marks get a "-" put after them, which moves every later pass.
  const DrillProgress drill(track(2, {1}, "+ sa ri + ga ma |"));
  const PracticeTrack& t = drill.track();
  const size_t second = t.passes[1].textStart + 2;
  EXPECT_EQ(drill.passAt(0), 0);
  EXPECT_EQ(drill.passAt(second - 1), 0);
  EXPECT_EQ(drill.passAt(second), 1);
  EXPECT_EQ(drill.caption(1, 0.8), "Repeat 2 of 2 \u00B7 80 % \u00B7 75 bpm");
  const DrillProgress speeds(track(8, {1, 2, 3}));
  EXPECT_EQ(speeds.caption(7, 1.0), "Repeat 3 of 8 \u00B7 speed 2 \u00B7 90 % \u00B7 60 bpm");
  EXPECT_EQ(speeds.caption(-1, 1.0), "");
}

TEST(DrillProgress, ASlowRepeatOfAPieceAt75IsShownAndKeptAtItsOwnTempo) {
  // 70 % of 75 is a note of 107 hundredths, longer than a typed directive holds.
  DrillProgress drill(track(2, {1}, "sa ri ga ma |", 75));
  EXPECT_EQ(drill.caption(0, 75.0 / 70), "Repeat 1 of 2 \u00B7 70 % \u00B7 56 bpm");
  EXPECT_EQ(drill.caption(1, 75.0 / 80), "Repeat 2 of 2 \u00B7 80 % \u00B7 64 bpm");
  drill.heard(1);
  drill.ended(false);
  EXPECT_EQ(drill.record("k", "n", "2027-01-02").highestPercent, 70);
}

TEST(PracticeSubject, ALessonCopyOrASavedFile) {
  DocumentState lesson;
  lesson.currentFilePath = kUntitledPath;
  lesson.suggestedFileName = "saral22.swd";
  const auto fromLesson = practiceSubject(lesson);
  ASSERT_TRUE(fromLesson);
  EXPECT_EQ(fromLesson->key, lessonPracticeKey(0, 3));
  EXPECT_NE(fromLesson->name.find("Sarali (with gamakam) (22-Kharaharapriya)"), std::string::npos);
  DocumentState file;
  file.currentFilePath = "/home/u/./piece.swd";
  EXPECT_EQ(practiceSubject(file)->key, "file:/home/u/piece.swd");
  DocumentState exercise = lesson;
  exercise.suggestedFileName = "janta2-mohanam.swd";  // a new exercise, no lesson
  EXPECT_FALSE(practiceSubject(exercise));
}

}  // namespace
}  // namespace swarodi
