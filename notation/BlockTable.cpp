#include "notation/BlockTable.h"

namespace swarodi {

void endBlockTable(BlockTable& table) {
  const int fill = table.blockTableFill;
  table.words[fill] = word::kBlockEnd;
  table.words[fill + 1] = word::kTableEnd;
  table.words[fill + 2] = word::kTableEnd;
  table.blockStart[table.lastBlockIndex + 1] = static_cast<int16_t>(fill + 1);
}

}  // namespace swarodi
