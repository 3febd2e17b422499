// A long run of random clicks, keys, typing and menu choices, many of them during plays on the
// null device: the program must neither crash nor hang, and must end with its controls back.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>

#include "support/UiTestSupport.h"

using namespace swarodi;

namespace {
constexpr quint32 kSeed = 20240613;
constexpr int kMaxActions = 4000;
constexpr qint64 kRunMs = 15000;

// Commands that leave the program or touch files are left to their own tests.
const QStringList kLeftOut{"mnuExit", "mnuOpen", "mnuSave", "mnuSaveas", "mnuSwav", "mnuSwdHelp"};

bool reachable(QAction* action) {
  if (!action->isEnabled() || action->isSeparator() || action->menu() != nullptr) return false;
  for (QObject* owner = action->parent(); owner != nullptr; owner = owner->parent())
    if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && !menu->menuAction()->isEnabled()) return false;
  return true;
}

class RandomUser {
 public:
  explicit RandomUser(MainWindow& window) : window_(window) {
    editor_ = window.findChild<QPlainTextEdit*>("txtComp");
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
      if (!action->objectName().isEmpty() && !kLeftOut.contains(action->objectName())) actions_.push_back(action);
    for (QPushButton* button : window.findChildren<QPushButton*>())
      if (button->objectName().startsWith("cmdSwar_") || button->objectName().startsWith("cmdSymb_"))
        insertButtons_.push_back(button);
  }

  void act() {
    ++actions;
    QRandomGenerator& r = random_;
    switch (r.bounded(15)) {
      case 0:
      case 1:
        QTest::mouseClick(window_.findChild<QWidget*>("picPl_0"), Qt::LeftButton);
        break;
      case 2:
        QTest::mouseClick(window_.findChild<QWidget*>("picPl_1"), Qt::LeftButton);
        break;
      case 3:
        QTest::mouseClick(window_.findChild<QWidget*>("picPl_2"), Qt::LeftButton);
        break;
      case 4: {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_F12, Qt::NoModifier},    {Qt::Key_P, Qt::AltModifier}, {Qt::Key_U, Qt::AltModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_S, Qt::AltModifier}, {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier}};
        const auto& [key, modifiers] = keys[r.bounded(int(std::size(keys)))];
        QTest::keyClick(editor_, key, modifiers);
        break;
      }
      case 5: {
        static const char* const words[] = {"sa ", "ri ", "ga ", "ma ",    "pa ",    "da ", "ni ", "Sa ", "| ",
                                            "+",   "$",   "; ",  "{t40} ", "{m15} ", "(",   ")",   "x"};
        QTest::keyClicks(editor_, words[r.bounded(int(std::size(words)))]);
        break;
      }
      case 6:
        window_.findChild<QCheckBox*>("chkLoop")->click();
        break;
      case 7:
        window_.findChild<QCheckBox*>("chkHilite")->click();
        break;
      case 8:
      case 9: {
        QAction* action = actions_[r.bounded(int(actions_.size()))];
        // A dialog the action opens, such as Find, is cancelled.
        QTimer::singleShot(0, [] {
          if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        if (reachable(action)) action->trigger();
        break;
      }
      case 10: {
        const int size = int(window_.editorText().size());
        const int start = r.bounded(size + 1);
        window_.selectEditorText(start, r.bounded(size - start + 1));
        break;
      }
      case 11:
        if (auto* tempo = window_.findChild<QLineEdit*>("txtTempo"); tempo->isEnabled())
          tempo->setText(QString::number(r.bounded(-5, 130)));
        break;
      case 12:
        insertButtons_[r.bounded(int(insertButtons_.size()))]->click();
        break;
      case 13:
        QTest::mouseClick(editor_->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        break;
      case 14:
        window_.findChild<QScrollBar*>("scrVol")->setValue(r.bounded(-32767, 32768));
        break;
    }
  }

  // One yield in three gets an action.
  bool actsNow() { return random_.bounded(3) == 0; }

  int actions = 0;

 private:
  MainWindow& window_;
  QRandomGenerator random_{kSeed};
  QPlainTextEdit* editor_;
  std::vector<QAction*> actions_;
  std::vector<QPushButton*> insertButtons_;
};
}  // namespace

class SoakTest : public QObject {
  Q_OBJECT
 private slots:
  void randomUseDuringPlays();
};

void SoakTest::randomUseDuringPlays() {
  test::useStandInSoundDataWhenMissing();
  RecordingPrompts prompts;  // answers every box, cancels every file dialog
  test::RecordingPlayback* playback = nullptr;
  MainWindow window(&prompts, [&](const EngineWiring& wiring) {
    auto engine = std::make_unique<test::RecordingPlayback>(wiring, NullWaveOutConfig{}, systemBufferMemory());
    playback = engine.get();
    return engine;
  });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.findChild<QPlainTextEdit*>("txtComp")->setPlainText("sa ri ga ma |\n+pa da ni Sa |\n+Sa ni da pa |");

  RandomUser user(window);
  QElapsedTimer clock;
  clock.start();
  bool acting = false;
  // During a play, every few yields the user acts again, though not within such an action.
  playback->everyYield = [&] {
    if (clock.elapsed() > kRunMs) {
      window.stopClicked();
      return;
    }
    if (acting || user.actions >= kMaxActions || !user.actsNow()) return;
    acting = true;
    user.act();
    acting = false;
  };
  while (user.actions < kMaxActions && clock.elapsed() < kRunMs) user.act();
  QVERIFY2(clock.elapsed() < kRunMs + 5000, "an action hung");
  window.stopClicked();
  QVERIFY(!window.playing());
  QVERIFY(window.findChild<QPushButton*>("cmdMelam")->isEnabled());
  QVERIFY(playback->plays > 0);
  qInfo("%d actions, %d plays in %lld ms", user.actions, playback->plays, clock.elapsed());
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
