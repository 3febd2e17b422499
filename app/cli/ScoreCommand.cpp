// swarodi-cli score FILE --take TAKE.wav [options]: each note of a recording held against the
// text as render with the same options would sound it.
#include <iostream>

#include "app/cli/CommandStart.h"
#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/OptionTable.h"
#include "app/cli/SoundOptions.h"
#include "documents/ScoreThresholdOptions.h"
#include "program/ExpectedPieceOfPlay.h"
#include "sound/practice/TakeFile.h"
#include "sound/practice/VerdictReport.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi::cli {

namespace {
std::optional<ScoreThresholds> thresholdOptions(const CliArguments& arguments) {
  ScoreThresholds t;
  const auto goodCents = integerOption(arguments, "--good-cents", 0, kMostThresholdCents, static_cast<int>(t.goodCents));
  const auto goodMs = integerOption(arguments, "--good-ms", 0, kMostThresholdMs, static_cast<int>(t.goodMs));
  const auto fairCents = integerOption(arguments, "--fair-cents", 0, kMostThresholdCents, static_cast<int>(t.fairCents));
  const auto fairMs = integerOption(arguments, "--fair-ms", 0, kMostThresholdMs, static_cast<int>(t.fairMs));
  if (!goodCents || !goodMs || !fairCents || !fairMs) return std::nullopt;
  const ScoreThresholds chosen{double(*goodCents), double(*goodMs), double(*fairCents), double(*fairMs)};
  if (!thresholdsInOrder(chosen)) {
    failUsage("the fair thresholds cannot be tighter than the good ones");
    return std::nullopt;
  }
  return chosen;
}
}  // namespace

int runScore(int argc, char** argv) {
  int exitCode = 0;
  const auto beforeOpen = [](const CliArguments& arguments, ProgramState& program) {
    const auto take = arguments.options.find("--take");
    if (take == arguments.options.end() || take->second.empty()) return failUsage("score needs --take TAKE.wav");
    return applyThaalamModeBeforeOpen(arguments, program);
  };
  const auto start = startCommand(argc, argv, optionNamesFor(kScoreCommand), exitCode, nullptr, beforeOpen);
  if (!start) return exitCode;
  const CliArguments& arguments = start->arguments;
  ProgramState& program = start->program;
  const auto thresholds = thresholdOptions(arguments);
  if (!thresholds) return 2;
  HeadlessPlay session(program, start->choices, start->text);
  if (const int failed = applySoundOptions(arguments, program, start->choices, session.prompts); failed != 0)
    return failed;
  std::string unreadable;
  const auto take = readTakeFile(arguments.options.at("--take"), unreadable);
  if (!take) {
    std::cerr << "swarodi-cli: " << unreadable << "\n";
    return 1;
  }

  ExpectedPieceCollector collector(program);
  session.compileForExport([&collector] { return collector.addTable(); });
  for (const ShownMessage& message : session.prompts.shown)
    std::cerr << (message.title ? *message.title : std::string("SWARODI")) << ": " << message.text << "\n";
  if (!collector.compiled()) return 1;
  const PitchTrack track = trackPitch(take->samples, take->sampleRate);
  std::cout << verdictReport(scoreTake(collector.piece, track, *thresholds), start->text) << "\n";
  return 0;
}

}  // namespace swarodi::cli
