#include "app/cli/SoundOptions.h"

#include <cmath>

#include "common/NumericText.h"
#include "common/StringLists.h"
#include "sound/ManualBeat.h"
#include "sound/TempSruthiFile.h"
#include "thaalam/BeatPattern.h"
#include "thaalam/Tempo.h"

namespace swarodi::cli {

const std::vector<std::string> kSoundOptionNames{
    "--sruthi-volume", "--echo",  "--echo-delay",  "--echo-strengths", "--thaalam",      "--thaalam-index",
    "--laghu",         "--nadai", "--beat-length", "--beat-volume",    "--count-volume", "--beat-instrument",
    "--beat-pitch",    "--temp-sruthi"};

namespace {
// The index of `value` among `words`; `fallback` when the option is absent, nothing when bad.
std::optional<int> wordOption(const CliArguments& arguments, const std::string& name,
                              const std::vector<std::string>& words, int fallback) {
  const auto found = arguments.options.find(name);
  if (found == arguments.options.end()) return fallback;
  for (size_t i = 0; i < words.size(); ++i)
    if (found->second == words[i]) return static_cast<int>(i);
  std::string choices;
  for (size_t i = 0; i < words.size(); ++i) choices += (i ? (i + 1 == words.size() ? " or " : ", ") : "") + words[i];
  failUsage(name + " must be " + choices);
  return std::nullopt;
}

bool applyEcho(const CliArguments& arguments, PlaySettings& settings) {
  const auto echo = wordOption(arguments, "--echo", {"off", "on"}, 1);
  const auto delayMs = integerOption(arguments, "--echo-delay", 1, 400, 75);
  if (!echo || !delayMs) return false;
  std::vector<int16_t> strengths{25, 16, 10, 5, 3};
  if (const auto found = arguments.options.find("--echo-strengths"); found != arguments.options.end()) {
    std::vector<std::string> pieces;
    bool good = splitList(found->second, ',', pieces) == 5;
    for (size_t i = 0; good && i < pieces.size(); ++i) {
      const std::string& piece = pieces[i];
      good = !piece.empty() && piece.size() <= 3 && piece.find_first_not_of("0123456789") == std::string::npos &&
             std::stoi(piece) <= 100;
      if (good) strengths[i] = static_cast<int16_t>(std::stoi(piece));
    }
    if (!good) {
      failUsage("--echo-strengths must be five per cent values 0..100 separated by commas");
      return false;
    }
  }
  settings.echoCount = *echo == 1 ? 4 : 0;
  const auto delaySamples = static_cast<int16_t>(roundHalfEven(*delayMs * settings.sampleRate / 1000.0));
  for (size_t i = 0; i < 5; ++i) {
    settings.echoDelays[i] = delaySamples;
    settings.echoStrengths[i] = static_cast<float>(strengths[i] / 100.0);
  }
  return true;
}

bool applyThaalam(const CliArguments& arguments, PlaySettings& settings, const PlayChoices& choices) {
  const auto mode = wordOption(arguments, "--thaalam", {"none", "manual", "auto"}, 1);
  const auto thaalamIndex = integerOption(arguments, "--thaalam-index", 0, kThaalamCount - 1, 4);
  const auto laghu = integerOption(arguments, "--laghu", 3, 9, 4);
  // Choosing Chapu in the dialog selects one note per aksharam.
  const bool chapu = thaalamIndex && (*thaalamIndex == 7 || *thaalamIndex == 8);
  const auto nadai = integerOption(arguments, "--nadai", 1, 8, chapu ? 1 : 4);
  const auto beatLength = wordOption(arguments, "--beat-length", {"short", "medium", "long"}, 1);
  const auto beatVolume = integerOption(arguments, "--beat-volume", 0, 12, 6);
  const auto countVolume = integerOption(arguments, "--count-volume", 0, 8, 3);
  const auto instrument = wordOption(arguments, "--beat-instrument", {"bell", "wood", "drum"}, 0);
  const auto pitch = wordOption(arguments, "--beat-pitch", {"low", "medium", "high"}, 2);
  if (!mode || !thaalamIndex || !laghu || !nadai || !beatLength || !beatVolume || !countVolume || !instrument || !pitch)
    return false;
  if (*laghu != 3 && *laghu != 4 && *laghu != 5 && *laghu != 7 && *laghu != 9) {
    failUsage("--laghu must be 3, 4, 5, 7 or 9");
    return false;
  }
  setBeatInstrument(settings, *instrument);
  setBeatPitch(settings, *pitch);

  settings.thaalamIndex = static_cast<int16_t>(*thaalamIndex);
  // Roopakam (Modern) is always counted in Chathusra.
  settings.laghuCount = static_cast<int16_t>(*thaalamIndex == 9 ? 4 : *laghu);
  settings.notesPerAksharam = static_cast<int16_t>(*nadai);
  const std::vector<int32_t> pattern = buildBeatPattern(thaalamStructure(*thaalamIndex), settings.laghuCount);
  settings.beatPattern.fill(0);
  std::copy(pattern.begin(), pattern.end(), settings.beatPattern.begin());
  settings.beatCycleLength = static_cast<int16_t>(pattern.size());
  settings.samplesPerAksharam = Tempo::fromText(choices.tempo).samplesPerAksharam(*nadai, settings.sampleRate);
  settings.beatSoundLengths[1] = 500 + 1000 * *beatLength;
  settings.beatVolumes[1] = *beatVolume;
  settings.beatVolumes[2] = *countVolume;
  settings.thaalamMode = static_cast<int16_t>(*mode);
  settings.beatCount = *mode == 2 ? settings.beatCycleLength : int16_t{0};
  return true;
}
// A confirmed fine adjustment of the current sruthi, with its temporary drone.
bool applyFineAdjustment(const CliArguments& arguments, PlaySettings& settings, Prompts& prompts) {
  const auto cents = integerOption(arguments, "--temp-sruthi", -60, 60, 0);
  if (!cents) return false;
  if (*cents == 0) return true;
  settings.fineTuneRatio = static_cast<float>(std::pow(2.0, *cents / 1200.0));
  settings.fineTuneSruthi = settings.sruthiIndex;
  settings.fineTuneCents = static_cast<int16_t>(*cents);
  setPitchReference(settings, settings.sruthiIndex, settings.instrumentCode);
  buildTempSruthiFile(settings, settings.fineTuneRatio, sruthiEntry(settings.sruthiIndex).file, prompts);
  return true;
}
}  // namespace

bool applySoundOptions(const CliArguments& arguments, ProgramState& program, const PlayChoices& choices,
                       Prompts& prompts) {
  const auto sruthiVolume = integerOption(arguments, "--sruthi-volume", 0, 9, 5);
  if (!sruthiVolume) return false;
  program.settings.sruthiVolume = *sruthiVolume;
  return applyEcho(arguments, program.settings) && applyThaalam(arguments, program.settings, choices) &&
         applyFineAdjustment(arguments, program.settings, prompts);
}

}  // namespace swarodi::cli
