#include <QTest>
class MelamPanelTest : public QObject { Q_OBJECT };
QTEST_MAIN(MelamPanelTest)
#include "MelamPanelTest.moc"
