#include "sound/SruthiFineAdjust.h"

#include <cmath>

#include "common/NumericText.h"
#include "sound/TempSruthiFile.h"

namespace swarodi {

float fineTuneRatioFor(int cents) {
  return static_cast<float>(std::pow(2.0, cents / 1200.0));
}

FineAdjustDialogState loadFineAdjust(const PlaySettings& settings, std::string& statusLine) {
  FineAdjustDialogState state;
  statusLine.clear();
  if (settings.sruthiIndex != settings.fineTuneSruthi) return state;
  state.position = static_cast<int>(roundHalfEven(1200.0 * std::log(settings.fineTuneRatio) / std::log(2.0)));
  // The trial follows the position shown, so OK without a move keeps the notes where they are.
  state.trialRatio = fineTuneRatioFor(state.position);
  statusLine = "Adjusted Cents" + withLeadingBlank(int64_t{state.position});
  return state;
}

std::string fineAdjustScrolled(FineAdjustDialogState& state, int position) {
  state.position = position;
  state.trialRatio = fineTuneRatioFor(position);
  const char* direction = position > 0 ? "(Up)" : (position < 0 ? "(Down)" : "");
  return "Adjusted cents " + plainNumber(position) + " " + direction;
}

FineAdjustOutcome confirmFineAdjust(PlaySettings& settings, const FineAdjustDialogState& state,
                                    bool makeTemporarySruthiFile, Prompts& prompts) {
  settings.pitchReference = clampToInt16(
      roundHalfEven(static_cast<double>(settings.pitchReference) * settings.fineTuneRatio / state.trialRatio));
  settings.fineTuneRatio = fineTuneRatioFor(state.position);
  settings.fineTuneSruthi = settings.sruthiIndex;
  settings.fineTuneCents = static_cast<int16_t>(state.position);
  FineAdjustOutcome outcome;
  const float ratio = settings.fineTuneRatio;
  outcome.sruthiMenuSuffix = ratio > 1.0f ? "+" : (ratio < 1.0f ? "-" : "");
  if (makeTemporarySruthiFile && ratio != 1.0f)
    buildTempSruthiFile(settings, ratio, sruthiEntry(settings.sruthiIndex).file, prompts);
  const char* direction = ratio > 1.0f ? " Up" : (ratio < 1.0f ? " Down" : "");
  outcome.sruthiAdjustLabel = "Sruthi Adjust " + withLeadingBlank(int64_t{state.position}) + " cents" + direction;
  return outcome;
}

std::string writeTrialNote(BlockTable& table, const PlaySettings& settings, float trialRatio, bool flute) {
  const double pitch = settings.sruthiPitch * static_cast<double>(trialRatio) / (flute ? 1.0 : 4.0);
  const int32_t words[] = {151, 0, static_cast<int32_t>(roundHalfEven(pitch)), 2000, word::kBlockEnd, word::kTableEnd};
  std::copy(std::begin(words), std::end(words), table.words.begin());
  table.blockStart[0] = 0;
  table.blockStart[1] = 5;
  return flute ? "sr1e2.wav" : "sr5.wav";
}

}  // namespace swarodi
