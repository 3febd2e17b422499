#pragma once
// The lessons browser's five groups: the panel caption, the rows (lesson, melam or raagam,
// thaalam) and the file of each row in the lesson folder, and the navigation captions.
#include <filesystem>
#include <string>
#include <vector>

namespace swarodi {

constexpr int kLessonGroupCount = 5;
constexpr int kLessonRowCount = 10;
constexpr const char* kLessonFolderName = "LesnSwd";
// The help book's page on the lessons, in the data folder: the web-site label's link.
constexpr const char* kLessonsHelpPage = "help/lessons.html";
// Indices of the navigation labels lblOth: 0..4 show a group, 6 closes the panel.
constexpr int kLessonCloseLabel = 6;

struct LessonRow {
  std::string lesson;
  std::string melam;
  std::string thaalam;
};

struct LessonGroup {
  std::string caption;
  std::string fileList;  // comma-separated, entry r - 1 for row r
  std::vector<LessonRow> rows;
};

// group 0..4.
const LessonGroup& lessonGroup(int group);
std::vector<std::string> lessonFileNames(int group);

// Rows 1..5 always show; a row the group does not list is hidden. row 1..10.
bool lessonRowShown(int group, int row);
bool lessonWebSiteShown(int group);

// "" for an index that has no label.
std::string lessonNavigationCaption(int index);

// The file of row r (1-based) of a group inside the lesson folder; empty for a row it does not list.
std::filesystem::path lessonFilePath(const std::filesystem::path& lessonFolder, int group, int row);

}  // namespace swarodi
