#pragma once
// A button that is only a picture read from a file: a missing file leaves the picture it shows.
#include <QImage>
#include <QString>
#include <QWidget>

namespace swarodi {

class PictureButton : public QWidget {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);

  // Shows the picture of a data file; returns false, keeping the current picture, when it
  // cannot be read.
  bool showPicture(const QString& fileName);
  QString pictureName() const { return pictureName_; }

 signals:
  void mouseDown();
  void mouseUp();
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QString pictureName_;
};

}  // namespace swarodi
