// swarodi-cli render FILE -o OUT.wav [options]: what Save Wav writes for the text, with the
// play settings given as options (the program's first-start settings otherwise).
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/Json.h"
#include "common/NumericText.h"
#include "common/StringLists.h"
#include "notation/NoteCount.h"
#include "sound/TempSruthiFile.h"
#include "sound/WavExport.h"
#include "thaalam/BeatPattern.h"

namespace swarodi::cli {

namespace {
const std::vector<std::string> kRenderOptionNames{
    "--sruthi-volume", "--echo",  "--echo-delay",  "--echo-strengths", "--thaalam",      "--thaalam-index",
    "--laghu",         "--nadai", "--beat-length", "--beat-volume",    "--count-volume", "--temp-sruthi"};

std::optional<int> wholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  try {
    const int value = std::stoi(text, &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

// The option's value within low..high, its fallback when absent; false (with a message) when bad.
bool numberOption(const CliArguments& arguments, const std::string& name, int low, int high, int& value) {
  const auto found = arguments.options.find(name);
  if (found == arguments.options.end()) return true;
  const auto parsed = wholeNumber(found->second);
  if (!parsed || *parsed < low || *parsed > high) {
    failUsage(name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return false;
  }
  value = *parsed;
  return true;
}

bool choiceOption(const CliArguments& arguments, const std::string& name, const std::vector<std::string>& choices,
                  int& index) {
  const auto found = arguments.options.find(name);
  if (found == arguments.options.end()) return true;
  for (size_t i = 0; i < choices.size(); ++i)
    if (found->second == choices[i]) {
      index = static_cast<int>(i);
      return true;
    }
  std::string list;
  for (const auto& choice : choices) list += (list.empty() ? "" : "|") + choice;
  failUsage(name + " must be " + list);
  return false;
}

bool applyEcho(const CliArguments& arguments, PlaySettings& settings) {
  int on = 0;
  int delayMs = 75;
  if (!choiceOption(arguments, "--echo", {"on", "off"}, on) ||
      !numberOption(arguments, "--echo-delay", 1, 400, delayMs))
    return false;
  settings.echoCount = on == 0 ? 4 : 0;
  const auto delay = clampToInt16(roundHalfEven(delayMs / 1000.0 * settings.sampleRate));
  settings.echoDelays.fill(delay);
  if (const auto found = arguments.options.find("--echo-strengths"); found != arguments.options.end()) {
    std::vector<std::string> parts;
    if (splitList(found->second, ',', parts) != 5)
      return failUsage("--echo-strengths needs five per cent values"), false;
    for (int i = 0; i < 5; ++i) {
      const auto percent = wholeNumber(parts[i]);
      if (!percent || *percent < 0 || *percent > 100)
        return failUsage("--echo-strengths values must be whole numbers from 0 to 100"), false;
      settings.echoStrengths[i] = static_cast<float>(*percent / 100.0);
    }
  }
  return true;
}

// The thaalam menu and dialogs as a user would leave them.
bool applyThaalam(const CliArguments& arguments, PlaySettings& settings, const std::string& tempo) {
  int mode = 2;  // none, auto, manual
  int index = 4;
  int laghu = 4;
  int beatLength = 1;
  int beatVolume = 6;
  int countVolume = 3;
  if (!choiceOption(arguments, "--thaalam", {"none", "auto", "manual"}, mode) ||
      !numberOption(arguments, "--thaalam-index", 0, kThaalamCount - 1, index) ||
      !numberOption(arguments, "--laghu", 3, 9, laghu) ||
      !choiceOption(arguments, "--beat-length", {"short", "medium", "long"}, beatLength) ||
      !numberOption(arguments, "--beat-volume", 0, 12, beatVolume) ||
      !numberOption(arguments, "--count-volume", 0, 8, countVolume))
    return false;
  if (laghu == 6 || laghu == 8) return failUsage("--laghu must be 3, 4, 5, 7 or 9"), false;
  int nadai = (index == 7 || index == 8) ? 1 : 4;  // Chapu selects one note per aksharam
  if (!numberOption(arguments, "--nadai", 1, 8, nadai)) return false;
  if (mode != 1) {
    settings.thaalamMode = static_cast<int16_t>(mode == 0 ? 0 : 1);
    settings.beatCycleLength = settings.beatCount;
    settings.beatCount = 0;
    return true;
  }
  if (index == 9) laghu = 4;
  const std::vector<int32_t> pattern = buildBeatPattern(thaalamStructure(index), laghu);
  settings.thaalamMode = 2;
  settings.thaalamIndex = static_cast<int16_t>(index);
  settings.laghuCount = static_cast<int16_t>(laghu);
  settings.notesPerAksharam = static_cast<int16_t>(nadai);
  settings.beatPattern.fill(0);
  std::copy(pattern.begin(), pattern.end(), settings.beatPattern.begin());
  settings.beatCount = settings.beatCycleLength = static_cast<int16_t>(pattern.size());
  settings.samplesPerAksharam = samplesPerAksharamFor(tempo, nadai, settings.sampleRate);
  settings.beatSoundLengths[1] = 500 + 1000 * beatLength;
  settings.beatVolumes[1] = beatVolume;
  settings.beatVolumes[2] = countVolume;
  return true;
}

// A confirmed fine adjustment with its temporary drone, and the drone the play then chooses.
bool applyTempSruthi(const CliArguments& arguments, PlaySettings& settings, Prompts& prompts) {
  int cents = 0;
  if (!numberOption(arguments, "--temp-sruthi", -60, 60, cents)) return false;
  if (cents == 0) return true;
  settings.fineTuneRatio = static_cast<float>(std::pow(2.0, cents / 1200.0));
  settings.fineTuneSruthi = settings.sruthiIndex;
  settings.fineTuneCents = static_cast<int16_t>(cents);
  setPitchReference(settings, settings.sruthiIndex, settings.instrumentCode);
  buildTempSruthiFile(settings, settings.fineTuneRatio, sruthiEntry(settings.sruthiIndex).file, prompts);
  if (settings.fineTuneRatio == settings.tempSruthiRatio) {
    settings.sruthiFile = kTempSruthiFileName;
  } else if (settings.sruthiVolume != 0) {
    prompts.message(
        "Temporary Sruthi file not created. Sruthi Volume being set to 0\r\n Sruthi Volume has to be manually reset "
        "for playing normal sruthis\r\nTo create temporary sruthi file redo sruthi adjust with 'Create temporary "
        "sruthi file' checked");
    settings.sruthiVolume = 0;
  }
  return true;
}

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
  valued.insert(valued.end(), kRenderOptionNames.begin(), kRenderOptionNames.end());
  const auto arguments = parseArguments(static_cast<int>(rest.size()), rest.data(), 2, valued);
  if (!arguments) return 2;
  if (!output || output->empty()) return failUsage("render needs -o OUT.wav");
  ProgramState program;
  PlayChoices choices;
  int exitCode = 0;
  const auto text = loadPlayInput(*arguments, program, choices, exitCode);
  if (!text) return exitCode;
  PlaySettings& settings = program.settings;
  int sruthiVolume = 5;
  if (!numberOption(*arguments, "--sruthi-volume", 0, 9, sruthiVolume) || !applyEcho(*arguments, settings) ||
      !applyThaalam(*arguments, settings, choices.tempo))
    return 2;
  settings.sruthiVolume = sruthiVolume;

  HeadlessPlay session(program, choices, *text);
  if (!applyTempSruthi(*arguments, settings, session.prompts)) return 2;
  Prompts& prompts = session.prompts;

  InstrumentSegments segments;
  if (splitInstrumentSegments(*text, settings.menuInstrumentCode, segments, prompts) >= 2) {
    prompts.message(
        "This file has Instrument Change symbols and cannot be saved as a .wav file directly. You can play the music "
        "and simultaneously record it by setting recording source as 'Wave Out Mix' in your recording control. See "
        "Help Topic 'Instrument Change inside a file'");
    return report(0, *output, false, session.prompts.shown);
  }
  const auto documentTempo = clampToInt16(roundHalfEven(numericValue(choices.tempo)));
  const double duration = text->empty() ? 0.0 : countNotes(*text, documentTempo).playDuration;
  const int64_t estimate = roundHalfEven(duration * 22050 + 44);
  if (estimate <= 44) {
    prompts.message("No notation for saving as wav", "SWARODI");
    return report(0, *output, false, session.prompts.shown);
  }

  settings.savingWav = 1;
  bool compiled = false;
  session.run([&](int, int16_t result) { compiled = result == compile_result::kDone; });
  settings.savingWav = 0;
  if (!compiled || program.play.compiledTextValid == 0) return report(0, *output, false, session.prompts.shown);

  const bool flute = settings.instrumentCode == 3 || settings.instrumentCode == 4;
  std::vector<int16_t> renderBuffer(kRenderCapacityBytes / 2);
  std::vector<int16_t> sruthiBuffer(kSruthiBufferBytes / 2);
  std::vector<uint8_t> beatBuffer(kBeatBufferBytes);
  ToneSynth synth;
  WavExport job{settings, prompts, synth, renderBuffer.data(), sruthiBuffer.data(), beatBuffer.data(), *output};
  const int32_t result = exportWav(job, program.table, program.table.lastBlockIndex, settings.instrumentCode,
                                   settings.sruthiVolume * (flute ? 2 : 1), settings.sruthiFile);
  return report(result, *output, job.fileCreated, session.prompts.shown);
}

}  // namespace swarodi::cli
