#pragma once
// The pitch lane under the editor: the expected contour with the melam's swara lines, the sung
// contour drawn over it as it comes, scrolling with the sound. A reopened take shows here too.
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <span>

#include "sound/practice/PitchLaneModel.h"

namespace swarodi {

class PitchLane : public QWidget {
  Q_OBJECT
 public:
  // The lane is drawn at most this often however often it is told of new points: a screen's
  // refresh, and a share of a core the listening can afford.
  static constexpr int kFrameMs = 16;

  explicit PitchLane(QWidget* parent = nullptr);

  void setExpected(const ExpectedPiece& piece, const std::vector<SwaraLine>& lines);
  void clearSung();
  void addSung(std::span<const ContourPoint> points);
  void setSung(const PitchTrack& track, double saHz);
  // The place heard now, in the piece's seconds.
  void setPosition(double seconds);
  // A line of words over the lane's corner, such as a take's summary; empty for none.
  void setCaption(const QString& caption);

  const PitchLaneModel& model() const { return model_; }
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void paintBackground();
  void redraw();

  PitchLaneModel model_;
  QPixmap background_;  // the swara lines and labels
  QElapsedTimer sinceDrawn_;
  QTimer frame_;
  QString caption_;
};

}  // namespace swarodi
