#include "notation/PlayHost.h"

#include "common/NumericText.h"

namespace swarodi {

void applySwaraSelection(MelamState& melam, const std::array<int16_t, 7>& selected) {
  melam.SwaraVariants[0] = 0;
  melam.SwaraVariants[4] = 0;
  for (const int group : {1, 2, 3, 5, 6})
    if (selected[group] >= 0) melam.SwaraVariants[group] = selected[group];
  melam.MelamCode = codeFromVariants(melam.SwaraVariants);
}

void HeadlessPlayHost::refreshMelamLabel(MelamState& melam) {
  readSwaraOptions(melam);
  melamLabel = withLeadingBlank(int64_t{codeToMelam(melam.MelamCode)});
}

}  // namespace swarodi
