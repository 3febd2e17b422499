// swarodi-cli: the program's compiler, counter and renderer without a window.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/cli/Commands.h"
#include "common/ProgramFolders.h"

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
     "render FILE -o OUT.wav|.flac|.ogg|.mp3 [compile options] [--sruthi-volume 0..9] [--echo on|off] [--echo-delay MS]\n"
     "      [--echo-strengths a,b,c,d,e] [--thaalam none|auto|manual] [--thaalam-index 0..9] [--laghu 3|4|5|7|9]\n"
     "      [--nadai 1..8] [--beat-length short|medium|long] [--beat-volume 0..12] [--count-volume 0..8]\n"
     "      [--temp-sruthi CENTS] [--quality 0..10 (.ogg, .mp3)]"},
};

void printUsage(std::ostream& out) {
  out << "usage: swarodi-cli COMMAND ...\n";
  for (const Command& command : kCommands) out << "  swarodi-cli " << command.usage << "\n";
  out << "  swarodi-cli --help | --version\n";
  out << "FILE - reads standard input; a FILE ending in .swd is opened as a notation file.\n";
  out << "Environment: SWARODI_AUDIO, SWARODI_SOUNDFONT, SWARODI_DATA_DIR. See swarodi-cli(1).\n";
}

int usage() {
  printUsage(std::cerr);
  return 2;
}

// Play and render read the sound data; the other commands need no data folder.
bool needsSoundData(const Command& command) { return command.run == swarodi::cli::runPlay || command.run == swarodi::cli::runRender; }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  if (std::strcmp(argv[1], "--help") == 0) {
    printUsage(std::cout);
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "swarodi-cli " SWARODI_VERSION "\n";
    return 0;
  }
  try {
    for (const Command& command : kCommands) {
      if (std::strcmp(argv[1], command.name) != 0) continue;
      if (const std::string problem = swarodi::missingDataFolderMessage(); needsSoundData(command) && !problem.empty()) {
        std::cerr << "swarodi-cli: " << problem << "\n";
        return 1;
      }
      return command.run(argc, argv);
    }
  } catch (const std::exception& error) {
    // A file the program could not handle is reported like any other failure, never an abort.
    std::cerr << "swarodi-cli: " << error.what() << "\n";
    return 1;
  }
  return usage();
}
