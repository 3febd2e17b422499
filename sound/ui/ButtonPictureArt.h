#pragma once
// The play-button pictures, drawn: written into the data folder at build time, and shown in
// place of a picture file that cannot be read. Drawn at twice the button's size at 96 dots per
// inch so they stay crisp when the button scales them.
#include <QImage>
#include <QStringList>

namespace swarodi {

QStringList buttonPictureNames();
// The picture of that file name; a null image for a name that is not a button picture.
QImage drawButtonPicture(const QString& fileName);

}  // namespace swarodi
