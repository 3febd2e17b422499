#include <QApplication>

#include "app/ui/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Swarodi");
  swarodi::MainWindow window;
  window.placeOnScreen();
  window.show();
  return QApplication::exec();
}
