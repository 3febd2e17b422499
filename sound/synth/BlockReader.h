#pragma once
// Reads one block of the BlockTable into phrase entries, checking every word it relies on so that
// a damaged table gives an error code instead of reads outside it.
#include <cstdint>
#include <span>
#include <vector>

namespace swarodi {

struct BlockNote {
  int32_t pitchTenthsHz;
  int32_t steadyUnits;  // 1/1600 s
  int32_t glideUnits;   // into the next note; 0 for the last note
};

struct BlockEntry {
  bool rest = false;
  int32_t toneWord = 0;
  int64_t durationUnits = 0;
  size_t firstNote = 0;  // into BlockContent::notes
  size_t noteCount = 0;
};

struct BlockContent {
  std::vector<BlockEntry> entries;
  std::vector<BlockNote> notes;
  int64_t durationUnits = 0;
};

// Far beyond any compiled duration (a phrase lasts at most about 14000 units), and small enough
// that sample positions inside a phrase stay well within 32 bits.
constexpr int32_t kMaxWordUnits = 1000000;

namespace block_error {
constexpr int32_t kTableEnd = -1;  // the table's end words: the piece is over
constexpr int32_t kBadWord = -2;   // a word that cannot start an entry (a mark inside a block, ...)
constexpr int32_t kRunsOff = -3;   // no 149 before the words end
constexpr int32_t kBadValue = -4;  // a duration outside 0..kMaxWordUnits or a pitch that is not positive
}  // namespace block_error

// 0 with the content, or one of the codes above.
int32_t readBlock(std::span<const int32_t> words, BlockContent& content);

}  // namespace swarodi
