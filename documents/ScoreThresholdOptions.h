#pragma once
// Where a take's verdicts change class, kept in swarodi.ini: within the good cents and ms a note
// is good, within the fair ones fair, beyond them off.
#include <filesystem>

#include "common/Prompts.h"
#include "documents/OptionsFile.h"
#include "sound/practice/TakeScore.h"

namespace swarodi {

constexpr int kMostThresholdCents = 1200;
constexpr int kMostThresholdMs = 2000;

// A value missing or out of range keeps its default; a set whose fair class would be tighter
// than its good one is the defaults.
ScoreThresholds readScoreThresholds(const OptionsFile& options);
void storeScoreThresholds(const std::filesystem::path& path, const ScoreThresholds& thresholds, Prompts& prompts);

}  // namespace swarodi
