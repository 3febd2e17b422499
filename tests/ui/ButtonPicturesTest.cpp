// The play buttons' pictures as drawn at build time: a ready button shows its colour, a
// disabled one only grey, a pressed one looks pushed in, and the symbol fills the button.
#include <QColor>
#include <QImage>
#include <QTest>

#include "app/MainWindowLayout.h"

using namespace swarodi;

namespace {
QImage picture(const char* file) {
  return QImage(QString(SWARODI_TEST_BUILD_DATA_DIR) + "/" + file);
}

// Over the face inside the rounded edge, where the window's colour shows.
template <typename Measure>
double meanOverFace(const QImage& image, Measure measure) {
  const QRect face = image.rect().adjusted(4, 4, -4, -4);
  double sum = 0;
  for (int y = face.top(); y <= face.bottom(); ++y)
    for (int x = face.left(); x <= face.right(); ++x) sum += measure(image.pixelColor(x, y));
  return sum / (face.width() * face.height());
}

double meanSaturation(const QImage& image) {
  return meanOverFace(image, [](const QColor& c) { return c.hsvSaturationF(); });
}

double meanValue(const QImage& image) {
  return meanOverFace(image, [](const QColor& c) { return c.valueF(); });
}

// The symbol's pixels are near white on the coloured face.
QRect symbolBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.valueF() > 0.85 && c.hsvSaturationF() < 0.25) bounds |= QRect(x, y, 1, 1);
    }
  return bounds;
}
}  // namespace

class ButtonPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void facesTellReadyFromDisabled_data();
  void facesTellReadyFromDisabled();
};

void ButtonPicturesTest::facesTellReadyFromDisabled_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("ready");
  QTest::addColumn<QString>("pressed");
  QTest::addColumn<QString>("disabled");
  QTest::newRow("Play") << "picPl_0"
                        << "playG.bmp"
                        << "playdng.bmp"
                        << "playdisg.bmp";
  QTest::newRow("Pause") << "picPl_1"
                         << "pause.bmp"
                         << "pausedn.bmp"
                         << "pausedis.bmp";
  QTest::newRow("Resume") << "picPl_1"
                          << "resume.bmp"
                          << "pausedn.bmp"
                          << "pausedis.bmp";
  QTest::newRow("Stop") << "picPl_2"
                        << "stopg.bmp"
                        << "stopdng.bmp"
                        << "stopdisg.bmp";
}

void ButtonPicturesTest::facesTellReadyFromDisabled() {
  QFETCH(QString, button);
  QFETCH(QString, ready);
  QFETCH(QString, pressed);
  QFETCH(QString, disabled);
  const QImage readyFace = picture(qPrintable(ready));
  const QImage pressedFace = picture(qPrintable(pressed));
  const QImage disabledFace = picture(qPrintable(disabled));
  // Twice the designed box at 96 dots per inch (15 twips a pixel), so they stay crisp.
  const TwipRect box = designedPlace(button.toStdString());
  for (const QImage& face : {readyFace, pressedFace, disabledFace}) {
    QCOMPARE(face.width(), 2 * box.width / 15);
    QCOMPARE(face.height(), 2 * box.height / 15);
  }
  QVERIFY2(meanSaturation(readyFace) > 0.4, "a ready button shows its colour");
  QVERIFY2(meanSaturation(pressedFace) > 0.4, "so does a pressed one");
  QVERIFY2(meanSaturation(disabledFace) < 0.05, "a disabled one is grey");
  QVERIFY2(meanValue(pressedFace) < meanValue(readyFace) - 0.05, "pressed is darker than ready");
  for (const QImage& face : {readyFace, pressedFace}) {
    const QRect symbol = symbolBounds(face);
    QVERIFY2(symbol.height() >= face.height() * 0.6, "the symbol fills the button's height");
    QVERIFY(qAbs(symbol.center().x() - face.width() / 2) <= 4);
  }
}

QTEST_MAIN(ButtonPicturesTest)
#include "ButtonPicturesTest.moc"
