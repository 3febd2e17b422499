// swarodi-cli: the program's compiler, counter and renderer without a window.
#include <cstring>
#include <iostream>

#include "app/cli/Commands.h"

namespace {
struct Command {
  const char* name;
  int (*run)(int, char**);
  const char* usage;
};

constexpr Command kCommands[] = {
    {"compile", swarodi::cli::runCompile,
     "compile [--tempo TEXT] [--melam N] [--instrument C] [--sruthi S] [--scale natural|tempered] FILE"},
    {"count", swarodi::cli::runCount, "count [--tempo TEXT] FILE"},
    {"info", swarodi::cli::runInfo, "info FILE.swd"},
};

int usage() {
  std::cerr << "usage: swarodi-cli COMMAND ...\n";
  for (const Command& command : kCommands) std::cerr << "  swarodi-cli " << command.usage << "\n";
  std::cerr << "FILE - reads standard input; a FILE ending in .swd is opened as a notation file.\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  for (const Command& command : kCommands)
    if (std::strcmp(argv[1], command.name) == 0) return command.run(argc, argv);
  return usage();
}
