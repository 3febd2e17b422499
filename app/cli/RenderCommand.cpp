// swarodi-cli render FILE -o OUT.wav|.flac|.ogg|.mp3 [options]: what Save Wav writes for the
// text, with the play settings given as options (the program's first-start settings otherwise),
// or a practice track of a passage of it.
#include <filesystem>
#include <iostream>

#include "app/cli/CommandStart.h"
#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/Json.h"
#include "app/cli/OptionTable.h"
#include "app/cli/SoundOptions.h"
#include "editing/PracticeTrack.h"
#include "program/SaveWavCommand.h"
#include "sound/AudioFormat.h"
#include "thaalam/Tempo.h"

namespace swarodi::cli {

namespace {
// Save Wav's compile on a freshly started program; nothing to put back without a window.
class RenderCompile : public ExportCompile {
 public:
  explicit RenderCompile(HeadlessPlay& session) : session_(session) {}
  void compileForExport(const std::function<bool()>& exportTable) override { session_.compileForExport(exportTable); }
  void putControlsBack() override {}

 private:
  HeadlessPlay& session_;
};

// What --passage, --repeat, --ramp and --speeds ask for, as the practice text to render instead;
// the text unchanged when none is given. Nothing (with the exit code) when one is wrong.
struct PracticeRequest {
  std::string text;
  std::optional<PracticeTrack> track;
};
std::optional<PracticeRequest> practiceText(const CliArguments& arguments, const std::string& text,
                                            const std::string& tempoBox, int& exitCode) {
  const auto& given = arguments.options;
  const auto option = [&](const char* name) -> const std::string* {
    const auto found = given.find(name);
    return found == given.end() ? nullptr : &found->second;
  };
  const std::string* passageWords = option("--passage");
  const std::string* rampWords = option("--ramp");
  const std::string* speedWords = option("--speeds");
  if (!passageWords && !rampWords && !speedWords && !option("--repeat")) return PracticeRequest{text, std::nullopt};
  exitCode = 2;
  PracticePlan plan;
  plan.ramp = {100, 0, 100};
  TextRange range{0, text.size()};
  if (passageWords) {
    const auto parsed = parsePassage(*passageWords, text.size());
    if (!parsed) {
      failUsage("--passage must be FROM:TO, offsets within the text's " + std::to_string(text.size()) + " characters");
      return std::nullopt;
    }
    range = *parsed;
  }
  if (rampWords) {
    const auto parsed = parseRamp(*rampWords);
    if (!parsed) {
      failUsage("--ramp must be START:STEP:TARGET in per cent");
      return std::nullopt;
    }
    plan.ramp = *parsed;
  }
  if (speedWords) {
    const auto parsed = parseSpeeds(*speedWords);
    if (!parsed) {
      failUsage("--speeds must be a list of 1, 2 and 3");
      return std::nullopt;
    }
    plan.speeds = *parsed;
  }
  const auto repeats = integerOption(arguments, "--repeat", 1, 1000, 1);
  if (!repeats) return std::nullopt;
  plan.repeats = *repeats;
  std::string error;
  auto track = buildPracticeTrack(std::string_view(text).substr(range.from, range.to - range.from),
                                  Tempo::fromText(tempoBox).hundredths(), plan, error);
  if (!track) {
    failUsage(error);
    return std::nullopt;
  }
  exitCode = 0;
  std::string practice = track->text;
  return PracticeRequest{std::move(practice), std::move(track)};
}

std::string repeatsJson(const PracticeTrack& track) {
  std::string out = "[";
  for (const PracticePass& pass : track.passes) {
    if (out.size() > 1) out += ',';
    out += JsonObject()
               .raw("tempoPercent", jsonNumber(pass.tempoPercent))
               .integer("speed", pass.speed)
               .raw("startSeconds", jsonNumber(pass.startSeconds))
               .str();
  }
  return out + "]";
}

int report(int32_t result, const std::string& path, bool written, const std::vector<ShownMessage>& shown,
           int32_t sampleRate, bool tooLong, const std::optional<PracticeTrack>& practice) {
  const bool wav = audioFormatFor(path) == AudioFormat::Wav;
  for (const ShownMessage& message : shown)
    std::cerr << (message.title ? *message.title : std::string("SWARODI")) << ": " << message.text << "\n";
  std::error_code error;
  const auto size = written ? std::filesystem::file_size(path, error) : 0;
  const uint64_t bytes = error ? 0 : size;
  // A compressed file's size says nothing of its length; the samples written do.
  const double bytesPerSecond = 2.0 * sampleRate;
  const double seconds =
      wav ? (bytes > 44 ? (bytes - 44) / bytesPerSecond : 0.0) : (bytes > 0 ? result / bytesPerSecond : 0.0);
  JsonObject json;
  json.integer("result", result)
      .integer("bytes", static_cast<int64_t>(bytes))
      .raw("seconds", jsonNumber(seconds))
      .boolean("tooLong", tooLong);
  if (practice) json.raw("repeats", repeatsJson(*practice));
  std::cout << json.str() << "\n";
  return written && bytes >= (wav ? 44u : 1u) ? 0 : 1;
}
}  // namespace

int runRender(int argc, char** argv) {
  std::vector<char*> rest;
  const auto output = takeOutput(argc, argv, rest);
  const std::vector<std::string> valued = optionNamesFor(kRenderCommand);
  int exitCode = 0;
  const auto beforeOpen = [&](const CliArguments& arguments, ProgramState& program) {
    if (!output || output->empty()) return failUsage("render needs -o OUT.wav (or .flac, .ogg, .mp3)");
    return applyThaalamModeBeforeOpen(arguments, program);
  };
  const auto start = startCommand(static_cast<int>(rest.size()), rest.data(), valued, exitCode, nullptr, beforeOpen);
  if (!start) return exitCode;
  const CliArguments& arguments = start->arguments;
  ProgramState& program = start->program;
  PlayChoices& choices = start->choices;
  const auto practice = practiceText(arguments, start->text, choices.tempo, exitCode);
  if (!practice) return exitCode;
  const std::string& text = practice->text;
  HeadlessPlay session(program, choices, text);
  program.compiler.practiceTrack = practice->track.has_value();
  if (const int failed = applySoundOptions(arguments, program, choices, session.prompts); failed != 0) return failed;
  RenderCompile compile(session);
  SaveWavCommand command(program, session.host, compile, session.prompts);
  const auto quality = integerOption(arguments, "--quality", 0, 10, -1);
  if (!quality) return 2;
  if (*quality >= 0) command.quality = *quality / 10.0;
  const int32_t rate = program.settings.sampleRate;
  if (!command.checkText()) return report(0, *output, false, session.prompts.shown, rate, false, practice->track);
  const bool tooLong = sayIfOnlyTheStartPlays(arguments, text);
  const SaveWavOutcome outcome = command.compileAndExport(*output);
  return report(outcome.exportResult, *output, outcome.fileCreated, session.prompts.shown, rate, tooLong,
                practice->track);
}

}  // namespace swarodi::cli
