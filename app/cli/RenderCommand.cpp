// swarodi-cli render FILE -o OUT.wav [options]: what Save Wav writes for the text, with the
// play settings given as options (the program's first-start settings otherwise).
#include <filesystem>
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/HeadlessPlay.h"
#include "app/cli/Json.h"
#include "app/cli/SoundOptions.h"
#include "common/NumericText.h"
#include "notation/NoteCount.h"
#include "sound/SruthiFileChoice.h"
#include "sound/WavExport.h"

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
  PlaySettings& settings = program.settings;
  HeadlessPlay session(program, choices, *text);
  Prompts& prompts = session.prompts;
  if (!applySoundOptions(*arguments, program, choices, prompts)) return 2;
  // The drone the play would choose, a fine adjustment's temporary one included.
  chooseSruthiFile(settings, prompts);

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
