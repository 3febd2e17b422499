#include "notation/ui/ButtonPictureArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace swarodi {

namespace {
enum class Face { Ready, Disabled, Pressed };
enum class Glyph { Play, Pause, Stop, Resume };

struct Picture {
  const char* file;
  Glyph glyph;
  Face face;
  int width;  // pixels, twice the designed button width at 96 dpi
};

constexpr int kHeight = 32;

QColor accentFor(Glyph glyph) {
  switch (glyph) {
    case Glyph::Play:
      return QColor(72, 214, 112);
    case Glyph::Pause:
      return QColor(255, 196, 64);
    case Glyph::Stop:
      return QColor(255, 92, 92);
    case Glyph::Resume:
      return QColor(96, 200, 255);
  }
  return Qt::white;
}

void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, QColor colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const qreal h = 14;  // glyph height
  const auto bar = [&](qreal left, qreal width) {
    painter.drawRoundedRect(QRectF(left, centre.y() - h / 2, width, h), 1.5, 1.5);
  };
  const auto triangle = [&](qreal left) {
    QPainterPath path;
    path.moveTo(left, centre.y() - h / 2);
    path.lineTo(left + h * 0.9, centre.y());
    path.lineTo(left, centre.y() + h / 2);
    path.closeSubpath();
    painter.drawPath(path);
  };
  switch (glyph) {
    case Glyph::Play:
      triangle(centre.x() - h * 0.4);
      break;
    case Glyph::Pause:
      bar(centre.x() - 6, 4.5);
      bar(centre.x() + 1.5, 4.5);
      break;
    case Glyph::Stop:
      painter.drawRoundedRect(QRectF(centre.x() - h / 2 + 1, centre.y() - h / 2 + 1, h - 2, h - 2), 2, 2);
      break;
    case Glyph::Resume:
      bar(centre.x() - 8, 3.5);
      triangle(centre.x() - 2.5);
      break;
  }
}

QImage draw(const Picture& picture) {
  QImage image(picture.width, kHeight, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 128));  // the window's navy shows around the rounded corners
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1, 1, picture.width - 2, kHeight - 2);

  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  QColor glyph = accentFor(picture.glyph);
  QColor edge(20, 26, 34);
  QPointF centre = body.center();
  switch (picture.face) {
    case Face::Ready:
      fill.setColorAt(0, QColor(70, 84, 102));
      fill.setColorAt(1, QColor(36, 44, 56));
      break;
    case Face::Pressed:
      fill.setColorAt(0, QColor(24, 30, 40));
      fill.setColorAt(1, QColor(44, 54, 68));
      glyph = glyph.lighter(115);
      centre += QPointF(0, 1);
      break;
    case Face::Disabled:
      fill.setColorAt(0, QColor(120, 124, 130));
      fill.setColorAt(1, QColor(100, 104, 110));
      glyph = QColor(156, 160, 166);
      edge = QColor(84, 88, 94);
      break;
  }
  painter.setPen(QPen(edge, 1.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 7, 7);
  if (picture.face == Face::Ready) {  // a thin highlight along the top edge
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(body.left() + 7, body.top() + 1.5), QPointF(body.right() - 7, body.top() + 1.5));
  }
  drawGlyph(painter, picture.glyph, centre, glyph);
  return image;
}

constexpr Picture kPictures[] = {
    {"playG.bmp", Glyph::Play, Face::Ready, 146},        {"playdisg.bmp", Glyph::Play, Face::Disabled, 146},
    {"playdng.bmp", Glyph::Play, Face::Pressed, 146},    {"pause.bmp", Glyph::Pause, Face::Ready, 108},
    {"pausedis.bmp", Glyph::Pause, Face::Disabled, 108}, {"pausedn.bmp", Glyph::Pause, Face::Pressed, 108},
    {"resume.bmp", Glyph::Resume, Face::Ready, 108},     {"stopg.bmp", Glyph::Stop, Face::Ready, 146},
    {"stopdisg.bmp", Glyph::Stop, Face::Disabled, 146},  {"stopdng.bmp", Glyph::Stop, Face::Pressed, 146},
};
}  // namespace

QStringList buttonPictureNames() {
  QStringList names;
  for (const Picture& picture : kPictures) names << QString::fromLatin1(picture.file);
  return names;
}

QImage drawButtonPicture(const QString& fileName) {
  for (const Picture& picture : kPictures)
    if (fileName == QLatin1String(picture.file)) return draw(picture);
  return {};
}

}  // namespace swarodi
