#include "sound/ui/PitchLane.h"

#include <QPainter>
#include <QPainterPath>

#include "common/ui/ReadableColours.h"

namespace swarodi {

namespace {
const QColor kExpected(40, 90, 200);
const QColor kSung(220, 80, 0);
constexpr int kLabelWidth = 26;

QPainterPath pathOf(const LanePath& points, double left) {
  QPainterPath path;
  for (size_t i = 0; i < points.size(); ++i) {
    const QPointF at(points[i].x + left, points[i].y);
    if (i == 0)
      path.moveTo(at);
    else
      path.lineTo(at);
  }
  return path;
}
}  // namespace

PitchLane::PitchLane(QWidget* parent) : QWidget(parent) {
  setObjectName("PitchLane");
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont small = font();
  small.setPointSizeF(7);
  setFont(small);
}

void PitchLane::setExpected(const ExpectedPiece& piece, const std::vector<SwaraLine>& lines) {
  model_.setExpected(piece, lines);
  update();
}

void PitchLane::clearSung() {
  model_.clearSung();
  update();
}

void PitchLane::addSung(std::span<const ContourPoint> points) {
  if (points.empty()) return;
  model_.addSung(points);
  update();
}

void PitchLane::setSung(const PitchTrack& track, double saHz) {
  model_.setSung(track, saHz);
  update();
}

void PitchLane::setPosition(double seconds) {
  if (seconds == model_.position()) return;
  model_.setPosition(seconds);
  update();
}

void PitchLane::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void PitchLane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  model_.setSize(width() - kLabelWidth, height());
}

void PitchLane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor base = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  painter.fillRect(rect(), base);
  const QColor faint = readableOn(palette().color(QPalette::Mid), base);
  for (const PlacedLine& line : model_.lines()) {
    painter.setPen(QPen(line.sa ? text : faint, 1, line.sa ? Qt::SolidLine : Qt::DotLine));
    painter.drawLine(QPointF(kLabelWidth, line.y), QPointF(width(), line.y));
    painter.setPen(text);
    painter.drawText(QRectF(0, line.y - 7, kLabelWidth - 2, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(line.label));
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(readableOn(kExpected, base), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const LanePath& path : model_.expectedPaths()) painter.drawPath(pathOf(path, kLabelWidth));
  painter.setPen(QPen(readableOn(kSung, base), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const LanePath& path : model_.sungPaths()) painter.drawPath(pathOf(path, kLabelWidth));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(text, 1));
  const double now = kLabelWidth + model_.nowX();
  painter.drawLine(QPointF(now, 0), QPointF(now, height()));
  if (!caption_.isEmpty()) painter.drawText(rect().adjusted(kLabelWidth + 4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, caption_);
}

}  // namespace swarodi
