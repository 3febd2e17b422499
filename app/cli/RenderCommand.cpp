// swarodi-cli render FILE -o OUT.wav [options]: what Save Wav writes for the text, with the
// play settings given as options (the program's first-start settings otherwise).
#include <filesystem>
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/Json.h"
#include "app/cli/SoundOptions.h"
#include "sound/SaveWavCommand.h"

namespace swarodi::cli {

namespace {
// "-o OUT" is the one short option; the shared parser takes the rest.
std::optional<std::string> takeOutput(int argc, char** argv, std::vector<char*>& rest) {
  std::optional<std::string> output;
  for (int i = 0; i < argc; ++i) {
    const std::string word = argv[i];
    if ((word == "-o" || word == "--output") && i + 1 < argc) {
      output = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  return output;
}

// Save Wav's window, as a freshly started program without one has it.
class RenderHost : public SaveWavHost {
 public:
  explicit RenderHost(HeadlessPlay& session) : session_(session) {}
  std::string editorText() override { return session_.host.editorText(); }
  int selectionStart() override { return session_.host.selectionStart(); }
  int selectionLength() override { return session_.host.selectionLength(); }
  std::string tempoText() override { return session_.host.tempoText(); }
  void focusEditor() override {}
  void setBusyPointer(bool) override {}
  void clearNoteCountLabel() override {}
  void checkSruthiVolumeItem(int) override {}
  void setSaveWavNoticeVisible(bool) override {}
  void playClicked() override {
    session_.run([](int, int16_t) {});
  }
  void putControlsBack() override {}

 private:
  HeadlessPlay& session_;
};

int report(int32_t result, const std::string& path, bool written, const std::vector<ShownMessage>& shown) {
  for (const ShownMessage& message : shown)
    std::cerr << (message.title ? *message.title : std::string("SWARODI")) << ": " << message.text << "\n";
  std::error_code error;
  const auto size = written ? std::filesystem::file_size(path, error) : 0;
  const uint64_t bytes = error ? 0 : size;
  const double seconds = bytes > 44 ? (bytes - 44) / 22050.0 : 0.0;
  std::cout << JsonObject()
                   .integer("result", result)
                   .integer("bytes", static_cast<int64_t>(bytes))
                   .raw("seconds", jsonNumber(seconds))
                   .str()
            << "\n";
  return written && bytes >= 44 ? 0 : 1;
}
}  // namespace

int runRender(int argc, char** argv) {
  std::vector<char*> rest;
  const auto output = takeOutput(argc, argv, rest);
  std::vector<std::string> valued = kCompileOptionNames;
  valued.insert(valued.end(), kSoundOptionNames.begin(), kSoundOptionNames.end());
  const auto arguments = parseArguments(static_cast<int>(rest.size()), rest.data(), 2, valued);
  if (!arguments) return 2;
  if (!output || output->empty()) return failUsage("render needs -o OUT.wav");
  ProgramState program;
  PlayChoices choices;
  int exitCode = 0;
  const auto text = loadPlayInput(*arguments, program, choices, exitCode);
  if (!text) return exitCode;
  HeadlessPlay session(program, choices, *text);
  if (const int failed = applySoundOptions(*arguments, program, choices, session.prompts); failed != 0) return failed;
  RenderHost host(session);
  SaveWavCommand command(program, host, session.prompts);
  if (!command.checkText()) return report(0, *output, false, session.prompts.shown);
  const SaveWavOutcome outcome = command.compileAndExport(*output);
  return report(outcome.exportResult, *output, outcome.fileCreated, session.prompts.shown);
}

}  // namespace swarodi::cli
