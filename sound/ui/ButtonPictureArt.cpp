#include "sound/ui/ButtonPictureArt.h"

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

// The colour a ready button is filled with: green to play, amber to pause, red to stop, blue to
// resume.
QColor accentFor(Glyph glyph) {
  switch (glyph) {
    case Glyph::Play:
      return QColor(30, 160, 70);
    case Glyph::Pause:
      return QColor(215, 140, 0);
    case Glyph::Stop:
      return QColor(200, 40, 40);
    case Glyph::Resume:
      return QColor(20, 110, 200);
  }
  return Qt::gray;
}

// The symbol fills most of the button's height, so it reads at a glance at the button's size.
void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, QColor colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const qreal h = 22;
  const auto bar = [&](qreal left, qreal width) {
    painter.drawRoundedRect(QRectF(left, centre.y() - h / 2, width, h), 1.5, 1.5);
  };
  const auto triangle = [&](qreal left) {
    QPainterPath path;
    path.moveTo(left, centre.y() - h / 2);
    path.lineTo(left + h * 0.87, centre.y());
    path.lineTo(left, centre.y() + h / 2);
    path.closeSubpath();
    painter.drawPath(path);
  };
  switch (glyph) {
    case Glyph::Play:
      triangle(centre.x() - h * 0.36);
      break;
    case Glyph::Pause:
      bar(centre.x() - 9, 6.5);
      bar(centre.x() + 2.5, 6.5);
      break;
    case Glyph::Stop:
      painter.drawRoundedRect(QRectF(centre.x() - h / 2, centre.y() - h / 2, h, h), 2.5, 2.5);
      break;
    case Glyph::Resume:
      bar(centre.x() - 11, 5);
      triangle(centre.x() - 3);
      break;
  }
}

QImage draw(const Picture& picture) {
  QImage image(picture.width, kHeight, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 128));  // the window's navy shows around the rounded corners
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1, 1, picture.width - 2, kHeight - 2);

  const QColor accent = accentFor(picture.glyph);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  QColor glyph = Qt::white;
  QColor edge = accent.darker(170);
  QPointF centre = body.center();
  switch (picture.face) {
    case Face::Ready:  // raised: lighter at the top
      fill.setColorAt(0, accent.lighter(135));
      fill.setColorAt(1, accent.darker(115));
      break;
    case Face::Pressed:  // pushed in: darker, lit from below, the symbol a pixel lower
      fill.setColorAt(0, accent.darker(160));
      fill.setColorAt(1, accent.darker(120));
      centre += QPointF(0, 1);
      break;
    case Face::Disabled:  // flat grey, the symbol faint
      fill.setColorAt(0, QColor(176, 176, 176));
      fill.setColorAt(1, QColor(164, 164, 164));
      glyph = QColor(134, 134, 134);
      edge = QColor(120, 120, 120);
      break;
  }
  painter.setPen(QPen(edge, 1.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 6, 6);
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
