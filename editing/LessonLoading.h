#pragma once
// A click on a lesson of the lessons panel: the unsaved-changes question, the load from the
// lesson folder and the Play button made ready again.
#include <filesystem>

#include "documents/DocumentCommands.h"

namespace swarodi {

enum class LessonClickOutcome {
  Cancelled,  // the question was cancelled: the panel closes, the editor keeps its focus
  Loaded,
  NotLoaded,  // a cancelled save, a missing or unreadable file: the document stays
};

// row 1..10 of group 0..4. Whatever the outcome the caller hides the panel; apart from Cancelled
// it gives the editor the focus.
LessonClickOutcome loadLessonOfRow(DocumentCommands& commands, DocumentState& document, DocumentHost& host,
                                   const std::filesystem::path& lessonFolder, int group, int row);

}  // namespace swarodi
