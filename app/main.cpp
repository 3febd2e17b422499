#include <QApplication>
#include <filesystem>
#include <string>

#include "app/ui/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Swarodi");
  // The command line is one text, as a file path with blanks in it would arrive unquoted.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  std::error_code noFolder;
  const std::string startFolder = std::filesystem::current_path(noFolder).string();

  swarodi::MainWindow window;
  window.placeOnScreen();
  window.show();
  window.start(commandLine, startFolder);
  return QApplication::exec();
}
