#include "common/Prompts.h"

namespace swarodi {

PromptAnswer RecordingPrompts::message(const std::string& text, const std::optional<std::string>& title,
                                       PromptButtons buttons, PromptIcon) {
  shown.push_back({text, title});
  switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
      return PromptAnswer::Yes;
    case PromptButtons::RetryCancel:
      return PromptAnswer::Cancel;
    default:
      return PromptAnswer::Ok;
  }
}

std::optional<std::string> RecordingPrompts::openFile(const FileDialogRequest&) { return std::nullopt; }
std::optional<std::string> RecordingPrompts::saveFile(const FileDialogRequest&) { return std::nullopt; }

}  // namespace swarodi
