#include "app/cli/CommandStart.h"

namespace swarodi::cli {

std::unique_ptr<CommandStart> startCommand(int argc, char** argv, const std::vector<std::string>& valued,
                                           int& exitCode, NotationInput* notation,
                                           const std::function<int(const CliArguments&)>& refuseArguments) {
  auto arguments = parseArguments(argc, argv, 2, valued);
  if (!arguments) {
    exitCode = 2;
    return nullptr;
  }
  if (refuseArguments) {
    exitCode = refuseArguments(*arguments);
    if (exitCode != 0) return nullptr;
  }
  auto start = std::make_unique<CommandStart>();
  start->arguments = std::move(*arguments);
  auto text = loadPlayInput(start->arguments, start->program, start->choices, exitCode, notation);
  if (!text) return nullptr;
  start->text = std::move(*text);
  return start;
}

}  // namespace swarodi::cli
