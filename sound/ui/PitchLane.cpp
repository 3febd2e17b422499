#include "sound/ui/PitchLane.h"

#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "common/ui/ReadableColours.h"

namespace swarodi {

namespace {
const QColor kExpected(40, 90, 200);
const QColor kSung(220, 80, 0);
constexpr int kLabelWidth = 26;

void drawPaths(QPainter& painter, const std::vector<LanePath>& paths, double left) {
  QVector<QPointF> points;
  for (const LanePath& path : paths) {
    points.clear();
    for (const LanePoint& p : path) points.push_back(QPointF(p.x + left, p.y));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  }
}
}  // namespace

PitchLane::PitchLane(QWidget* parent) : QWidget(parent) {
  setObjectName("PitchLane");
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont small = font();
  small.setPointSizeF(7);
  setFont(small);
  frame_.setSingleShot(true);
  frame_.setTimerType(Qt::PreciseTimer);
  connect(&frame_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void PitchLane::redraw() {
  if (frame_.isActive()) return;
  const qint64 since = sinceDrawn_.isValid() ? sinceDrawn_.elapsed() : kFrameMs;
  if (since >= kFrameMs)
    update();
  else
    frame_.start(static_cast<int>(kFrameMs - since));
}

void PitchLane::setExpected(const ExpectedPiece& piece, const std::vector<SwaraLine>& lines) {
  model_.setExpected(piece, lines);
  background_ = {};
  update();
}

void PitchLane::clearSung() {
  model_.clearSung();
  update();
}

void PitchLane::addSung(std::span<const ContourPoint> points) {
  if (points.empty()) return;
  model_.addSung(points);
  redraw();
}

void PitchLane::setSung(const PitchTrack& track, double saHz) {
  model_.setSung(track, saHz);
  update();
}

void PitchLane::setPosition(double seconds) {
  if (seconds == model_.position()) return;
  model_.setPosition(seconds);
  redraw();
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
  background_ = {};
}

void PitchLane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) background_ = {};
  QWidget::changeEvent(event);
}

void PitchLane::paintBackground() {
  background_ = QPixmap(size());
  QPainter painter(&background_);
  const QColor base = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  painter.fillRect(rect(), base);
  const QColor faint = readableOn(palette().color(QPalette::Mid), base);
  const double labelHeight = fontMetrics().height();
  const std::vector<PlacedLine> lines = model_.lines();
  // Close swaras (ga and ma, ni and Sa) share the room: every Sa is labelled, the others where
  // they do not overlap a label already placed.
  std::vector<double> labelled;
  const auto placeLabel = [&](const PlacedLine& line) {
    for (const double y : labelled)
      if (std::abs(line.y - y) < labelHeight * 0.9) return;
    labelled.push_back(line.y);
    painter.setPen(text);
    painter.drawText(QRectF(0, line.y - labelHeight / 2, kLabelWidth - 3, labelHeight),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::fromStdString(line.label));
  };
  for (const PlacedLine& line : lines) {
    painter.setPen(QPen(line.sa ? text : faint, 1, line.sa ? Qt::SolidLine : Qt::DotLine));
    painter.drawLine(QPointF(kLabelWidth, line.y), QPointF(width(), line.y));
  }
  for (const PlacedLine& line : lines)
    if (line.sa) placeLabel(line);
  for (const PlacedLine& line : lines)
    if (!line.sa) placeLabel(line);
}

void PitchLane::paintEvent(QPaintEvent*) {
  // The lines stay where they are while the curves scroll: drawn once, copied each frame.
  if (background_.size() != size()) paintBackground();
  sinceDrawn_.start();
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
  const QColor base = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  // The written contour is held notes and steps: square ends, no smoothing needed.
  painter.setPen(QPen(readableOn(kExpected, base), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  drawPaths(painter, model_.expectedPaths(), kLabelWidth);
  painter.setPen(QPen(readableOn(kSung, base), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  drawPaths(painter, model_.sungPaths(), kLabelWidth);
  painter.setPen(QPen(text, 1));
  const double now = kLabelWidth + model_.nowX();
  painter.drawLine(QPointF(now, 0), QPointF(now, height()));
  if (!caption_.isEmpty()) painter.drawText(rect().adjusted(kLabelWidth + 4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, caption_);
}

}  // namespace swarodi
