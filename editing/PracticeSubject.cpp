#include "editing/PracticeSubject.h"

#include <filesystem>

#include "editing/LessonTables.h"

namespace swarodi {

namespace {
constexpr const char* kLessonPrefix = "lesson:";

// Group and lesson, with the melam when the group has that lesson more than once.
std::string lessonName(int group, size_t index) {
  const LessonGroup& listed = lessonGroup(group);
  const LessonRow& row = listed.rows[index];
  std::string name = listed.caption + ": " + row.lesson;
  for (size_t other = 0; other < listed.rows.size(); ++other)
    if (other != index && listed.rows[other].lesson == row.lesson) return name + " (" + row.melam + ")";
  return name;
}
}  // namespace

std::string lessonPracticeKey(int group, int row) {
  const std::vector<std::string> files = lessonFileNames(group);
  if (row < 1 || row > static_cast<int>(files.size())) return {};
  return kLessonPrefix + files[static_cast<size_t>(row - 1)];
}

std::optional<PracticeSubject> practiceSubject(const DocumentState& document) {
  if (!document.unnamed()) {
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::absolute(document.currentFilePath, ignored).lexically_normal();
    return PracticeSubject{"file:" + path.string(), path.string()};
  }
  if (document.suggestedFileName.empty()) return std::nullopt;
  for (int group = 0; group < kLessonGroupCount; ++group) {
    const std::vector<std::string> files = lessonFileNames(group);
    for (size_t i = 0; i < files.size() && i < lessonGroup(group).rows.size(); ++i)
      if (files[i] == document.suggestedFileName) return PracticeSubject{kLessonPrefix + files[i], lessonName(group, i)};
  }
  return std::nullopt;
}

}  // namespace swarodi
