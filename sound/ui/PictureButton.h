#pragma once
// A button that is only a picture read from a file, or drawn when the file cannot be read.
#include <QImage>
#include <QString>
#include <QWidget>

namespace swarodi {

class PictureButton : public QWidget {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);

  // Shows the picture of a data file; returns false when it cannot be read, showing the drawn
  // picture of that name instead (or keeping the current one for a name that has none).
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
