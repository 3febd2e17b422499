#include <QTest>
class EditorCommandsTest : public QObject { Q_OBJECT };
QTEST_MAIN(EditorCommandsTest)
#include "EditorCommandsTest.moc"
