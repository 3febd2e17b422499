#include <QTest>
class PlayControlTest : public QObject { Q_OBJECT };
QTEST_MAIN(PlayControlTest)
#include "PlayControlTest.moc"
