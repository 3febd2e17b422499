#pragma once
#include <string>
#include <vector>

namespace swarodi {

// The 72 melakarta names in order (some keep a trailing blank, which the list shows).
const std::vector<std::string>& melamNames();

// Row i of the melam list: name, "-", then the number i + 1 with one leading blank.
std::string melamListRow(int row);

}  // namespace swarodi
