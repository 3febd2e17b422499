#include "sound/ui/PitchLane.h"

#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>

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

void PitchLane::wheelEvent(QWheelEvent* event) {
  // Back and forth through a take that has ended: a notch is a quarter of the lane.
  const double notches = event->angleDelta().y() / 120.0;
  setPosition(std::max(0.0, model_.position() - notches * PitchLaneModel::kSpanSeconds / 4));
  event->accept();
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
  const double labelHeight = fontMetrics().height();
  double lastLabel = -labelHeight;
  for (const PlacedLine& line : model_.lines()) {  // from the lowest up
    painter.setPen(QPen(line.sa ? text : faint, 1, line.sa ? Qt::SolidLine : Qt::DotLine));
    painter.drawLine(QPointF(kLabelWidth, line.y), QPointF(width(), line.y));
    // Close swaras (ga and ma, ni and Sa) share the room: a label only where it does not overlap.
    if (std::abs(line.y - lastLabel) < labelHeight * 0.9 && !line.sa) continue;
    lastLabel = line.y;
    painter.setPen(text);
    painter.drawText(QRectF(0, line.y - labelHeight / 2, kLabelWidth - 3, labelHeight), Qt::AlignRight | Qt::AlignVCenter,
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
