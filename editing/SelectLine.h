#pragma once
// The range of the Select line command: from the start of the caret's line up to and including
// its carriage return (the line feed after it stays out), or to the end of the text. The editor
// itself ends lines with a bare line feed, which ends the selection before it.
#include <string_view>

#include "sound/SoundEngine.h"

namespace swarodi {

EditorSelection lineSelectionAt(std::string_view text, int caretEditorPos);

}  // namespace swarodi
