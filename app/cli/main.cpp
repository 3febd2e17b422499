// swarodi-cli: the program's compiler, counter and renderer without a window.
#include <cstring>
#include <exception>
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
    {"play", swarodi::cli::runPlay,
     "play [compile options] [--sruthi-volume 0..9] [--echo on|off] [--echo-delay MS] [--echo-strengths a,b,c,d,e]\n"
     "      [--thaalam none|manual|auto] [--thaalam-index 0..9] [--laghu 3|4|5|7|9] [--nadai 1..8]\n"
     "      [--beat-length short|medium|long] [--beat-volume 0..12] [--count-volume 0..8]\n"
     "      [--beat-instrument bell|wood|drum] [--beat-pitch low|medium|high]\n"
     "      [--loop-times N] [--stop-after SECONDS] [--pause-at PAUSE_SECONDS,RESUME_SECONDS] FILE\n"
     "      (plays on $SWARODI_AUDIO: portaudio (default), null, or file:PATH[,fast])"},
    {"render", swarodi::cli::runRender,
     "render FILE -o OUT.wav [compile options] [--sruthi-volume 0..9] [--echo on|off] [--echo-delay MS]\n"
     "      [--echo-strengths a,b,c,d,e] [--thaalam none|auto|manual] [--thaalam-index 0..9] [--laghu 3|4|5|7|9]\n"
     "      [--nadai 1..8] [--beat-length short|medium|long] [--beat-volume 0..12] [--count-volume 0..8]\n"
     "      [--temp-sruthi CENTS]"},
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
  try {
    for (const Command& command : kCommands)
      if (std::strcmp(argv[1], command.name) == 0) return command.run(argc, argv);
  } catch (const std::exception& error) {
    // A file the program could not handle is reported like any other failure, never an abort.
    std::cerr << "swarodi-cli: " << error.what() << "\n";
    return 1;
  }
  return usage();
}
