#pragma once
// Thaalam structures (one digit a limb) and the beat codes one cycle of them gives:
// 1 beat, 2 count or wave, 3 silent step.
#include <cstdint>
#include <string>
#include <vector>

namespace swarodi {

constexpr int kThaalamCount = 10;

// The structure of thaalamIndex 0..9 ("1211" Dhruva .. "32" Roopakam (Modern)); empty outside.
std::string thaalamStructure(int thaalamIndex);

// Jathi counts by jathi button 0..4: 3, 4, 5, 7, 9.
int jathiCount(int jathiButton);

// Codes for one cycle: "1" laghu = 1 then laghuCount - 1 twos, "2" = 1 2, "3" = 1, "4" = 2, "0" = 3.
std::vector<int32_t> buildBeatPattern(const std::string& structure, int laghuCount);

}  // namespace swarodi
