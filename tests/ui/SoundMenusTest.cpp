#include <QTest>
class SoundMenusTest : public QObject { Q_OBJECT };
QTEST_MAIN(SoundMenusTest)
#include "SoundMenusTest.moc"
