// Draws the ten play-button pictures (ready, disabled, pressed, and the resume face of Pause)
// as BMP files into the folder named on the command line.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "sound/ui/ButtonPictureArt.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-button-pictures FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "make-button-pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  for (const QString& name : swarodi::buttonPictureNames()) {
    const QString path = folder.filePath(name);
    if (!swarodi::drawButtonPicture(name).save(path, "BMP")) {
      std::fprintf(stderr, "make-button-pictures: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
