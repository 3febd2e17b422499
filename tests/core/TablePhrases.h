#pragma once
// The phrases of a compiled table in order, each at the written unit it begins, with its notes
// and their places in the text: what the synthesizer will sound, for tests that time it.
#include <vector>

#include "notation/BlockTable.h"
#include "sound/synth/BlockReader.h"

namespace swarodi::test {

struct TablePhrase {
  int64_t startUnits = 0;
  std::vector<BlockNote> notes;
  std::vector<NoteTextSpan> texts;
};

inline std::vector<TablePhrase> tablePhrases(const BlockTable& table) {
  std::vector<TablePhrase> phrases;
  int64_t units = 0;
  for (int block = 0; block <= table.lastBlockIndex; ++block) {
    int i = table.blockStart[block];
    if (table.words[i] == word::kBeatMark || table.words[i] == word::kToggleMark) ++i;
    while (table.words[i] != word::kBlockEnd) {
      if (table.words[i] == word::kRest) {
        units += table.words[i + 1];
        i += 2;
        continue;
      }
      const int n = table.words[i] - word::kRest;
      TablePhrase phrase{units, {}, {}};
      for (int k = 0; k < n; ++k) {
        const int at = i + 2 + 3 * k;
        phrase.notes.push_back({table.words[at], table.words[at + 1], k + 1 < n ? table.words[at + 2] : 0});
        phrase.texts.push_back(table.noteText[at]);
        units += phrase.notes.back().steadyUnits + phrase.notes.back().glideUnits;
      }
      phrases.push_back(std::move(phrase));
      i += 3 * n + 1;
    }
  }
  return phrases;
}

}  // namespace swarodi::test
