#pragma once
// Counting the round, square and curly brackets of a passage and saying whether they balance.
#include <optional>
#include <string>
#include <string_view>

#include "common/Prompts.h"

namespace swarodi {

// The report the check shows; nothing for an empty text.
std::optional<std::string> bracketReport(std::string_view text);

// Shows the report in its box.
void checkBrackets(std::string_view text, Prompts& prompts);

}  // namespace swarodi
