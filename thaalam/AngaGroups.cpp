#include "thaalam/AngaGroups.h"

namespace swarodi {

std::vector<AngaGroup> angaGroups(const std::string& structure, int laghuCount, int cellCount) {
  std::vector<AngaGroup> groups;
  int cell = 0;
  for (const char limb : structure) {
    AngaGroup group{Anga::Single, cell, 1};
    if (limb == '1') group = {Anga::Laghu, cell, laghuCount < 1 ? 1 : laghuCount};
    if (limb == '2') group = {Anga::Dhrutham, cell, 2};
    if (limb == '3') group = {Anga::Anudhrutham, cell, 1};
    if (limb < '0' || limb > '4') continue;
    groups.push_back(group);
    cell += group.cellCount;
  }
  if (cell != cellCount) groups = {{Anga::Single, 0, cellCount}};
  return groups;
}

std::string aksharamAction(int32_t beatCode, const AngaGroup& group, int cell) {
  if (beatCode == 1) return "X";
  if (beatCode == 3) return ".";
  if (group.anga == Anga::Laghu) return std::to_string(cell - group.firstCell + 1);
  return "~";
}

}  // namespace swarodi
