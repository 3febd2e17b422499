// swarodi-cli render FILE -o OUT.wav [options]: what Save Wav writes for the text, with the
// play settings given as options (the program's first-start settings otherwise).
#include <filesystem>
#include <iostream>

#include "app/cli/CommandStart.h"
#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/Json.h"
#include "app/cli/SoundOptions.h"
#include "program/SaveWavCommand.h"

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

// Save Wav's compile on a freshly started program; nothing to put back without a window.
class RenderCompile : public ExportCompile {
 public:
  explicit RenderCompile(HeadlessPlay& session) : session_(session) {}
  void compileForExport() override { session_.compileForExport(); }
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
  int exitCode = 0;
  const auto needsOutput = [&](const CliArguments&) {
    return !output || output->empty() ? failUsage("render needs -o OUT.wav") : 0;
  };
  const auto start =
      startCommand(static_cast<int>(rest.size()), rest.data(), valued, exitCode, nullptr, needsOutput);
  if (!start) return exitCode;
  const CliArguments& arguments = start->arguments;
  ProgramState& program = start->program;
  PlayChoices& choices = start->choices;
  const std::string& text = start->text;
  HeadlessPlay session(program, choices, text);
  if (const int failed = applySoundOptions(arguments, program, choices, session.prompts); failed != 0) return failed;
  RenderCompile compile(session);
  SaveWavCommand command(program, session.host, compile, session.prompts);
  if (!command.checkText()) return report(0, *output, false, session.prompts.shown);
  const SaveWavOutcome outcome = command.compileAndExport(*output);
  return report(outcome.exportResult, *output, outcome.fileCreated, session.prompts.shown);
}

}  // namespace swarodi::cli
