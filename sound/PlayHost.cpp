#include "sound/PlayHost.h"

#include "common/NumericText.h"

namespace swarodi {

void HeadlessPlayHost::refreshMelamLabel(MelamState& melam) {
  readSwaraOptions(melam);
  melamLabel = withLeadingBlank(int64_t{codeToMelam(melam.MelamCode)});
}

}  // namespace swarodi
