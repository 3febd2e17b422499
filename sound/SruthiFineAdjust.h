#pragma once
// The sruthi fine adjustment: the dialog's scroll position in cents and its trial ratio, what OK
// does to the pitch numbers, the Sruthi menu's caption and the temporary drone, and the one-note
// table of a trial. The command line's adjustment goes through the same OK.
#include <string>

#include "common/Prompts.h"
#include "notation/BlockTable.h"
#include "sound/PlaySettings.h"

namespace swarodi {

constexpr int kFineAdjustMaxCents = 60;

// 2 to the power (cents / 1200).
float fineTuneRatioFor(int cents);

// The dialog's state while it is loaded: its scroll position and the ratio a trial plays.
struct FineAdjustDialogState {
  int position = 0;  // cents, -60..60
  float trialRatio = 1.0f;
};

// Loading the dialog: the confirmed adjustment when it belongs to the current sruthi, else 0.
// Gives the status line ("Adjusted Cents 60"), empty at another sruthi.
FineAdjustDialogState loadFineAdjust(const PlaySettings& settings, std::string& statusLine);

// A new scroll position; gives the status line ("Adjusted cents 5 (Up)").
std::string fineAdjustScrolled(FineAdjustDialogState& state, int position);

struct FineAdjustOutcome {
  std::string sruthiMenuSuffix;   // "", "+" or "-" after the sruthi's caption
  std::string sruthiAdjustLabel;  // lblTemp
};

// OK: moves pitchReference by the change of ratio, confirms the position for the current sruthi
// and, when asked and the ratio is not 1, writes the temporary drone (its failure is shown).
FineAdjustOutcome confirmFineAdjust(PlaySettings& settings, const FineAdjustDialogState& state,
                                    bool makeTemporarySruthiFile, Prompts& prompts);

// The trial note: one note of 1.25 s at the sruthi times the trial ratio, two octaves lower for
// the veena, written at the start of the table. Returns the drone file the trial names.
std::string writeTrialNote(BlockTable& table, const PlaySettings& settings, float trialRatio, bool flute);
constexpr int32_t kFluteTrialInstrument = 3;
constexpr int32_t kVeenaTrialInstrument = 0;

}  // namespace swarodi
