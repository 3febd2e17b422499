#pragma once
// The command line's reports: the JSON writer, and the messages a command showed.
#include <string>
#include <vector>

#include "common/JsonWriter.h"
#include "common/Prompts.h"

namespace swarodi::cli {

std::string jsonMessages(const std::vector<ShownMessage>& messages);

}  // namespace swarodi::cli
