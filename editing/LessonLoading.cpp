#include "editing/LessonLoading.h"

#include "editing/LessonTables.h"

namespace swarodi {

LessonClickOutcome loadLessonOfRow(DocumentCommands& commands, DocumentState& document, DocumentHost& host,
                                   const std::filesystem::path& lessonFolder, int group, int row) {
  bool load = true;
  if (document.documentModified && !host.editorText().empty()) {
    const PromptAnswer answer = commands.askToSaveChanges(kAskBeforeNew);
    if (answer == PromptAnswer::Cancel) return LessonClickOutcome::Cancelled;
    // A save that failed leaves the changes unsaved: they are not thrown away for the lesson.
    load = !(answer == PromptAnswer::Yes && (document.saveAsCancelled || document.documentModified));
  }
  bool loaded = false;
  if (load) {
    const std::filesystem::path path = lessonFilePath(lessonFolder, group, row);
    loaded = !path.empty() && commands.loadLessonFile(path.string());
    host.showPlayButtonReady();
  }
  return loaded ? LessonClickOutcome::Loaded : LessonClickOutcome::NotLoaded;
}

}  // namespace swarodi
