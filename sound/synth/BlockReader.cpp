#include "sound/synth/BlockReader.h"

#include "notation/BlockTable.h"

namespace swarodi {

int32_t readBlock(std::span<const int32_t> words, BlockContent& content) {
  content.entries.clear();
  content.notes.clear();
  content.durationUnits = 0;
  if (words.empty()) return block_error::kRunsOff;
  if (words[0] == word::kTableEnd) return block_error::kTableEnd;
  size_t at = 0;
  while (true) {
    if (at >= words.size()) return block_error::kRunsOff;
    const int32_t header = words[at];
    if (header == word::kBlockEnd) return 0;
    BlockEntry entry;
    if (header == word::kRest) {
      if (at + 1 >= words.size()) return block_error::kRunsOff;
      if (words[at + 1] < 0 || words[at + 1] > kMaxWordUnits) return block_error::kBadValue;
      entry.rest = true;
      entry.durationUnits = words[at + 1];
      at += 2;
    } else if (header > word::kRest && header <= word::kMaxNoteHeader) {
      const size_t count = static_cast<size_t>(header - word::kRest);
      const size_t length = 3 * count + 1;
      if (at + length > words.size()) return block_error::kRunsOff;
      entry.toneWord = words[at + 1];
      entry.firstNote = content.notes.size();
      entry.noteCount = count;
      for (size_t k = 0; k < count; ++k) {
        const size_t noteAt = at + 2 + 3 * k;
        const bool last = k + 1 == count;
        const BlockNote note{words[noteAt], words[noteAt + 1], last ? 0 : words[noteAt + 2]};
        if (note.pitchTenthsHz <= 0 || note.steadyUnits < 0 || note.glideUnits < 0 ||
            note.steadyUnits > kMaxWordUnits || note.glideUnits > kMaxWordUnits)
          return block_error::kBadValue;
        entry.durationUnits += note.steadyUnits + note.glideUnits;
        content.notes.push_back(note);
      }
      at += length;
    } else {
      return block_error::kBadWord;
    }
    content.durationUnits += entry.durationUnits;
    content.entries.push_back(entry);
  }
}

}  // namespace swarodi
