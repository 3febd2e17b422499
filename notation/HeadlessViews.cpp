#include "notation/HeadlessViews.h"

#include "common/NumericText.h"

namespace swarodi {

void HeadlessMelamPanel::refreshMelamLabel(MelamState& melam) {
  readSwaraOptions(melam);
  melamLabel = withLeadingBlank(int64_t{codeToMelam(melam.MelamCode)});
}

}  // namespace swarodi
