#pragma once
// Every message box, question and file dialog the program shows goes through this seam, so the
// same logic runs behind real dialogs, a scripted test double or the command line.
#include <optional>
#include <string>
#include <vector>

namespace swarodi {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };
enum class PromptIcon { None, Information, Warning, Critical, Question };

struct FileDialogRequest {
  std::string title;
  std::string filter;            // "Name|*.ext|Name|*.*" pairs
  std::string defaultExtension;  // without the dot
  std::string startFolder;
  std::string fileName;          // proposed name
  bool mustExist = false;        // open dialogs
  bool confirmOverwrite = false; // save dialogs
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // `title` empty: the box shows the program's default title.
  virtual PromptAnswer message(const std::string& text, const std::optional<std::string>& title = std::nullopt,
                               PromptButtons buttons = PromptButtons::Ok, PromptIcon icon = PromptIcon::None) = 0;
  // Returns the chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

// One box as it was shown, for tests and the command line.
struct ShownMessage {
  std::string text;
  std::optional<std::string> title;
  bool operator==(const ShownMessage&) const = default;
};

// Records every box and answers with the first button; file dialogs are cancelled.
class RecordingPrompts : public Prompts {
 public:
  PromptAnswer message(const std::string& text, const std::optional<std::string>& title, PromptButtons buttons,
                       PromptIcon icon) override;
  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;

  std::vector<ShownMessage> shown;
};

}  // namespace swarodi
