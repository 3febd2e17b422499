// Any bytes as a practice log: what reads must write out as a log that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editing/PracticeLog.h"

using namespace swarodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const PracticeLogParse parse = PracticeLog::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = parse.log.text();
  const PracticeLogParse again = PracticeLog::parse(written);
  if (!again.damage.empty() || again.log.text() != written) std::abort();
  for (const PracticeRecord& record : parse.log.records()) progressCaption(record);
  return 0;
}
