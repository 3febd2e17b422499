#pragma once
// Practice > Verdict Thresholds: where a note stops being good and where it stops being fair, in
// cents of pitch and milliseconds of timing.
#include <optional>

#include "common/Prompts.h"
#include "sound/practice/TakeScore.h"

class QWidget;

namespace swarodi {

// Nothing when cancelled; a fair class tighter than the good one is refused and asked again.
std::optional<ScoreThresholds> askScoreThresholds(QWidget* parent, Prompts& prompts, const ScoreThresholds& current);

}  // namespace swarodi
