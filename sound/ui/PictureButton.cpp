#include "sound/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ProgramFolders.h"
#include "common/RegularFileRead.h"
#include "sound/ui/ButtonPictureArt.h"

namespace swarodi {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
}

namespace {
// The largest picture a button could want is far smaller.
constexpr size_t kMaxPictureBytes = 4u << 20;
}  // namespace

bool PictureButton::showPicture(const QString& fileName) {
  const RegularFileRead read = readRegularFile(dataFile(fileName.toStdString()), kMaxPictureBytes);
  QImage image;
  const bool fromFile = read.error == 0 && image.loadFromData(reinterpret_cast<const uchar*>(read.bytes.data()),
                                                              static_cast<int>(read.bytes.size()));
  if (!fromFile) image = drawButtonPicture(fileName);
  if (!image.isNull()) {
    picture_ = image;
    pictureName_ = fileName;
    update();
  }
  return fromFile;
}

void PictureButton::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit mouseDown();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit mouseUp();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace swarodi
