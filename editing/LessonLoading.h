#pragma once
// A click on a lesson of the lessons panel: the unsaved-changes question, the load from the
// lesson folder and the Play button made ready again.
#include <filesystem>

#include "documents/DocumentCommands.h"

namespace swarodi {

enum class LessonClickOutcome {
  Cancelled,  // the question, or the save it asked for, was cancelled or failed: the document stays
  Loaded,
  NotLoaded,  // a missing or unreadable file: the document stays
};

// row 1..10 of group 0..4. Whatever the outcome the caller hides the panel; apart from Cancelled
// it gives the editor the focus (a cancelled save has given it already).
LessonClickOutcome loadLessonOfRow(DocumentCommands& commands, DocumentState& document, DocumentHost& host,
                                   const std::filesystem::path& lessonFolder, int group, int row);

}  // namespace swarodi
