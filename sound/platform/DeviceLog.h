#pragma once
// The calls the null backends received, in order, for tests and the command line's report.
#include <string>
#include <vector>

namespace swarodi {

struct DeviceLog {
  std::vector<std::string> calls;
  void add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace swarodi
