#include "sound/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ProgramFolders.h"

namespace swarodi {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
}

bool PictureButton::showPicture(const QString& fileName) {
  QImage image;
  if (!image.load(QString::fromStdString(dataFile(fileName.toStdString()).string()))) return false;
  picture_ = image;
  pictureName_ = fileName;
  update();
  return true;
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
