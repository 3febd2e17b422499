#pragma once
// A freshly started program with no window, a scratch folder, and prompts answered from a
// script, for the file and settings tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/Prompts.h"
#include "documents/DocumentHost.h"
#include "program/ProgramState.h"

namespace swarodi::test {

// Records every box; questions and file dialogs take the next scripted answer, and a question
// with none left fails the test instead of blocking.
class ScriptedPrompts : public Prompts {
 public:
  PromptAnswer message(const std::string& text, const std::optional<std::string>& title, PromptButtons buttons,
                       PromptIcon) override {
    shown.push_back({text, title});
    if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return PromptAnswer::Cancel;
    }
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> openFile(const FileDialogRequest& request) override { return nextFile(request); }
  std::optional<std::string> saveFile(const FileDialogRequest& request) override { return nextFile(request); }

  std::vector<ShownMessage> shown;
  std::deque<PromptAnswer> answers;
  std::deque<std::optional<std::string>> files;  // nullopt: the dialog is cancelled
  std::vector<FileDialogRequest> dialogs;

 private:
  std::optional<std::string> nextFile(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file dialog: " << request.title;
      return std::nullopt;
    }
    auto file = files.front();
    files.pop_front();
    return file;
  }
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "swarodi-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct DocumentFixture : ::testing::Test {
  ProgramState program;
  HeadlessDocumentHost host;
  ScriptedPrompts prompts;
  ScratchFolder folder;
};

}  // namespace swarodi::test
