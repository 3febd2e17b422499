#include "sound/PlaySpeed.h"

#include <algorithm>
#include <cmath>

#include "common/NumericText.h"
#include "thaalam/BeatsPerMinute.h"
#include "thaalam/Tempo.h"

namespace swarodi {

void PlaySpeed::restart() {
  requested = heard = kWritten;
  changes.clear();
}

void PlaySpeed::request(int percent) { requested = std::clamp(percent, kSlowest, kFastest); }

double heardHundredths(double writtenHundredths, int percent) { return writtenHundredths * heardScale(percent); }

std::optional<int> speedForHundredths(double writtenHundredths, double typedHundredths) {
  if (!std::isfinite(typedHundredths) || typedHundredths <= 0 || !std::isfinite(writtenHundredths) ||
      writtenHundredths <= 0)
    return std::nullopt;
  const double percent = PlaySpeed::kWritten * writtenHundredths / typedHundredths;
  return static_cast<int>(std::clamp<double>(std::round(percent), PlaySpeed::kSlowest, PlaySpeed::kFastest));
}

std::optional<int> speedForTypedTempo(std::string_view typed, double writtenHundredths, int notesPerAksharam) {
  const std::optional<std::string> fromBeats = boxValueForBeatsPerMinute(typed, notesPerAksharam);
  return speedForHundredths(writtenHundredths, Tempo::fromText(fromBeats ? *fromBeats : typed).hundredths());
}

std::string tempoBoxText(double hundredths) {
  const int64_t tenths = roundHalfEven(10 * hundredths);
  if (tenths % 10 == 0) return plainNumber(tenths / 10);
  return plainNumber(tenths / 10) + "." + plainNumber(tenths % 10);
}

}  // namespace swarodi
