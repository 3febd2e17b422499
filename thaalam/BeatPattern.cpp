#include "thaalam/BeatPattern.h"

#include "common/StringLists.h"

namespace swarodi {

namespace {
constexpr const char* kStructures = "1211,121,21,132,122,1122,1,30340,4403030,32,4403030";
}  // namespace

std::string thaalamStructure(int thaalamIndex) {
  static const std::vector<std::string> structures = [] {
    std::vector<std::string> list;
    splitList(kStructures, ',', list);
    return list;
  }();
  if (thaalamIndex < 0 || thaalamIndex >= kThaalamCount) return {};
  return structures[thaalamIndex];
}

int jathiCount(int jathiButton) {
  static constexpr int kCounts[] = {3, 4, 5, 7, 9};
  return jathiButton >= 0 && jathiButton < 5 ? kCounts[jathiButton] : 4;
}

std::vector<int32_t> buildBeatPattern(const std::string& structure, int laghuCount) {
  std::vector<int32_t> codes;
  for (const char limb : structure) {
    switch (limb) {
      case '1':
        codes.push_back(1);
        for (int i = 1; i < laghuCount; ++i) codes.push_back(2);
        break;
      case '2':
        codes.push_back(1);
        codes.push_back(2);
        break;
      case '3':
        codes.push_back(1);
        break;
      case '4':
        codes.push_back(2);
        break;
      case '0':
        codes.push_back(3);
        break;
      default:
        break;
    }
  }
  return codes;
}

}  // namespace swarodi
