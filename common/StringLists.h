#pragma once
// Splitting helpers shared by the tables the program builds from comma-separated texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swarodi {

// Splits at every `separator`, no trimming; an empty text gives one empty entry. Returns the count.
int splitList(std::string_view text, char separator, std::vector<std::string>& out);

// As splitList, each piece converted to its leading numeric part as a 16-bit integer (0 when none).
int splitIntegerList(std::string_view text, char separator, std::vector<int16_t>& out);

// Collects digit runs into list[a..]: a non-digit that ends a run moves a on by one.
// Returns a + 1, or -(a + 1) when a store would run past the end of the list.
int extractNumbers(std::string_view text, std::vector<int32_t>& list, int a);

}  // namespace swarodi
