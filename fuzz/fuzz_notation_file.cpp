// Crafted notation files: the reader never crashes, and whatever it loads comes from the file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "documents/NotationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parse = swarodi::parseNotationFile(bytes);
  if (parse.file) {
    const auto& file = *parse.file;
    if (file.text.size() > size || file.tooLong != (size > swarodi::kMaxNotationBytes)) std::abort();
    if (file.check == swarodi::HeaderCheck::Passed && file.MelamCode.size() != 7) std::abort();
  } else if (!parse.error) {
    std::abort();
  }
  return 0;
}
