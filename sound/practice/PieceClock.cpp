#include "sound/practice/PieceClock.h"

#include <algorithm>
#include <span>

#include "sound/synth/BlockReader.h"

namespace swarodi {

void PieceClock::segmentCompiled(int segment, const BlockTable& table) {
  segmentStartUnits_ = segment == 0 || blockStartUnits_.empty() ? 0 : segmentStartUnits_ + blockStartUnits_.back();
  if (segment == 0) stretches_.clear();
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

std::optional<double> PieceClock::secondsAt(const BlockMoment& moment) {
  if (moment.block < 0 || static_cast<size_t>(moment.block) + 1 >= blockStartUnits_.size()) return std::nullopt;
  const SampleClock& clock = moment.clock;
  // A speed takes effect at the start of a piece of a block, so the piece read first at a new
  // speed begins its stretch.
  const double pieceStart = static_cast<double>(clock.samplesAtUnits(
                                segmentStartUnits_ + blockStartUnits_[static_cast<size_t>(moment.block)] +
                                moment.unitsBeforePiece)) /
                            clock.rate();
  const double scale = moment.heardScale > 0.0 ? moment.heardScale : 1.0;
  if (stretches_.empty() ? scale != 1.0 : scale != stretches_.back().scale && pieceStart >= stretches_.back().writtenFrom)
    stretches_.push_back({pieceStart, heardSeconds(pieceStart), scale});
  return heardSeconds(pieceStart) + static_cast<double>(moment.samplesIntoPiece) / clock.rate();
}

double PieceClock::heardSeconds(double writtenSeconds) const {
  const auto after = std::upper_bound(stretches_.begin(), stretches_.end(), writtenSeconds,
                                      [](double seconds, const Stretch& s) { return seconds < s.writtenFrom; });
  if (after == stretches_.begin()) return writtenSeconds;
  const Stretch& s = *std::prev(after);
  return s.heardFrom + (writtenSeconds - s.writtenFrom) * s.scale;
}

ExpectedPiece PieceClock::heardPiece(const ExpectedPiece& written) const {
  ExpectedPiece heard = written;
  if (stretches_.empty()) return heard;
  for (ExpectedNote& note : heard.notes) {
    note.onsetSeconds = heardSeconds(note.onsetSeconds);
    note.steadyEndSeconds = heardSeconds(note.steadyEndSeconds);
    note.endSeconds = heardSeconds(note.endSeconds);
  }
  for (ContourPoint& point : heard.contour) point.seconds = heardSeconds(point.seconds);
  heard.lengthSeconds = heardSeconds(heard.lengthSeconds);
  return heard;
}

}  // namespace swarodi
