#include "app/cli/Json.h"

namespace swarodi::cli {

std::string jsonMessages(const std::vector<ShownMessage>& messages) {
  std::string out = "[";
  for (size_t i = 0; i < messages.size(); ++i) {
    if (i) out += ',';
    out += "[" + jsonString(messages[i].text) + "," + (messages[i].title ? jsonString(*messages[i].title) : "null") + "]";
  }
  return out + "]";
}

}  // namespace swarodi::cli
