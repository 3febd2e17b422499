#include "sound/SoundingPlace.h"

#include <cmath>

#include "notation/SoundingNote.h"
#include "sound/synth/BeatTrack.h"

namespace swarodi {

std::optional<EditorSelection> soundingNoteSelection(const BlockTable& table, const BlockMoment& moment,
                                                     int playTextStart, int segmentTextOffset) {
  // The inverse of the synthesizer's units-to-samples step (rounded down): a note's first sample
  // reads as that note.
  const int64_t heard = moment.clock.unitAtSample(moment.samplesIntoPiece);
  const int64_t units =
      moment.unitsBeforePiece + static_cast<int64_t>(std::floor(static_cast<double>(heard) / moment.heardScale));
  const NoteTextSpan note = soundingNote(table, moment.block, units);
  if (note.start <= 0) return std::nullopt;
  return EditorSelection{playTextStart + note.start + segmentTextOffset - 1, note.length};
}

ThaalamPosition autoThaalamPosition(const BlockMoment& moment, float samplesPerAksharam, int cycleLength) {
  if (cycleLength <= 0 || !std::isfinite(samplesPerAksharam) || samplesPerAksharam < BeatTrack::kMinSamplesPerAksharam ||
      moment.samplesIntoCycle < 0)
    return {};
  // Cell c begins at sample ceil(c * step), as the beats are placed.
  const double step = samplesPerAksharam;
  auto c = static_cast<int64_t>(std::floor(static_cast<double>(moment.samplesIntoCycle) / step));
  while (c > 0 && std::ceil(static_cast<double>(c) * step) > static_cast<double>(moment.samplesIntoCycle)) --c;
  while (std::ceil(static_cast<double>(c + 1) * step) <= static_cast<double>(moment.samplesIntoCycle)) ++c;
  return {static_cast<int>(c % cycleLength), static_cast<int>(c / cycleLength) + 1};
}

ThaalamPosition manualThaalamPosition(const BlockMoment& moment, int cycleLength) {
  if (cycleLength <= 0 || moment.beatMarksHeard <= 0) return {};
  const int beat = moment.beatMarksHeard - 1;
  return {beat % cycleLength, beat / cycleLength + 1};
}

}  // namespace swarodi
