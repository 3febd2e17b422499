// The play buttons' pictures when their files are damaged, special or missing.
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "common/Prompts.h"
#include "sound/ui/ButtonPictureArt.h"
#include "sound/ui/PlayButtons.h"

namespace swarodi {

class PictureButtonTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void unreadablePicturesAreDrawnAndToldOnce();

 private:
  QTemporaryDir data_;
};

void PictureButtonTest::initTestCase() {
  // Before anything asks for the data folder, which is fixed once found.
  qputenv("SWARODI_DATA_DIR", data_.path().toLocal8Bit());
  const std::string folder = data_.path().toStdString();
  std::ofstream(folder + "/playG.bmp") << "BM not a bitmap";
  QCOMPARE(::mkfifo((folder + "/playdisg.bmp").c_str(), 0600), 0);  // no writer: a blocking open hangs
  QVERIFY(drawButtonPicture("stopdisg.bmp").save(data_.filePath("stopdisg.bmp"), "BMP"));
}

void PictureButtonTest::unreadablePicturesAreDrawnAndToldOnce() {
  QWidget window;
  RecordingPrompts prompts;
  PlayButtons buttons(&window, prompts);
  buttons.showButtonReady(kPlayButton);
  for (const PlayButton which : {kPlayButton, kPauseButton, kStopButton})
    QVERIFY(!buttons.button(which)->pictureName().isEmpty());
  QCOMPARE(buttons.button(kPlayButton)->pictureName(), QString("playG.bmp"));
  QCOMPARE(buttons.button(kStopButton)->showPicture("stopdisg.bmp"), true);
  QCOMPARE(prompts.shown.size(), size_t{1});
  QCOMPARE(prompts.shown[0].text,
           std::string("Picture file playdisg.bmp cannot be read: the play buttons are drawn instead"));
}

}  // namespace swarodi

QTEST_MAIN(swarodi::PictureButtonTest)
#include "PictureButtonTest.moc"
