#include "sound/practice/PieceClock.h"

#include <algorithm>
#include <span>

#include "sound/synth/BlockReader.h"

namespace swarodi {

void PieceClock::segmentCompiled(int segment, const BlockTable& table) {
  segmentStartUnits_ = segment == 0 || blockStartUnits_.empty() ? 0 : segmentStartUnits_ + blockStartUnits_.back();
  blockStartUnits_.assign(1, 0);
  const std::span<const int32_t> words(table.words);
  BlockContent content;
  for (int k = 0; k <= table.lastBlockIndex && k < kBlockIndexLast; ++k) {
    size_t at = static_cast<size_t>(std::max<int16_t>(table.blockStart[k], 0));
    if (at < words.size() && (words[at] == word::kToggleMark || words[at] == word::kBeatMark)) ++at;
    if (at >= words.size() || readBlock(words.subspan(at), content) != 0) break;
    blockStartUnits_.push_back(blockStartUnits_.back() + content.durationUnits);
  }
}

std::optional<double> PieceClock::secondsAt(const BlockMoment& moment) const {
  if (moment.block < 0 || static_cast<size_t>(moment.block) + 1 >= blockStartUnits_.size()) return std::nullopt;
  // On the written time: a block heard slower or faster counts as written, so the take is
  // placed against the notes as they are written.
  const SampleClock& clock = moment.clock;
  const int64_t before = clock.samplesAtUnits(segmentStartUnits_ + blockStartUnits_[static_cast<size_t>(moment.block)] +
                                              moment.unitsBeforePiece);
  const double scale = moment.heardScale > 0.0 ? moment.heardScale : 1.0;
  return (static_cast<double>(before) + static_cast<double>(moment.samplesIntoPiece) / scale) / clock.rate();
}

}  // namespace swarodi
