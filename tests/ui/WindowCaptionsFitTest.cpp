// Every caption of the window fits its control's box, the menu bar's titles fit an 800-pixel
// window, and at the window's minimum size every control lies inside it. Run at 96 dots per inch
// and again at 1.5 times scaling.
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "app/MainWindowLayout.h"
#include "common/ui/Twips.h"
#include "support/UiTestSupport.h"

using namespace swarodi;

namespace {
QSize textSize(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Why a caption does not fit, or empty when it does.
QString misfit(QWidget* widget) {
  const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
  QSize room = widget->contentsRect().size();
  QString text;
  const auto verdict = [&](QSize needed) {
    if (needed.width() <= room.width() && needed.height() <= room.height()) return QString();
    return QString("%1 \"%2\" needs %3x%4 in %5x%6")
        .arg(name, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    text = label->text();
    if (label->wordWrap()) {
      return verdict(label->fontMetrics()
                         .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | label->alignment(), text)
                         .size());
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    text = button->text();
    const QStyle* style = widget->style();
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
      const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
      room.rwidth() -=
          style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, widget) +
          style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                             widget);
    } else {
      room -= QSize(4, 2);  // the button's frame
    }
  }
  if (text.isEmpty()) return {};
  return verdict(textSize(widget, text));
}

QStringList misfits(const test::WindowFixture& f) {
  QStringList found;
  for (QWidget* widget : f.window->centralWidget()->findChildren<QWidget*>())
    if (widget->isVisible())
      if (const QString why = misfit(widget); !why.isEmpty()) found << why;
  return found;
}
}  // namespace

class WindowCaptionsFitTest : public QObject {
  Q_OBJECT
 private slots:
  void captionsFitTheirBoxes();
  void menuTitlesFitAnEightHundredPixelWindow();
  void everyControlIsInsideTheWindowAtTheMinimumSize();
};

void WindowCaptionsFitTest::captionsFitTheirBoxes() {
  test::WindowFixture f;
  f.window->setSaveAsNoticeVisible(true);  // the notice panel's longest text
  const QStringList found = misfits(f);
  QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
  // Fitting by shrinking does not count: buttons and check boxes keep the window's 8 points.
  for (QAbstractButton* button : f.window->centralWidget()->findChildren<QAbstractButton*>())
    QVERIFY2(button->font().pointSizeF() >= 8, qPrintable(button->objectName()));
}

void WindowCaptionsFitTest::menuTitlesFitAnEightHundredPixelWindow() {
  test::WindowFixture f;
  f.window->resize(800, 572);
  QTRY_COMPARE(f.window->width(), 800);
  QMenuBar* bar = f.window->menuBar();
  for (QAction* menu : bar->actions())
    QVERIFY2(bar->actionGeometry(menu).right() < bar->width(), qPrintable(menu->text()));
}

void WindowCaptionsFitTest::everyControlIsInsideTheWindowAtTheMinimumSize() {
  test::WindowFixture f;
  const QSize minimum = f.window->minimumSize();
  QVERIFY(minimum.width() > 400 && minimum.height() > 300);
  f.window->resize(minimum);
  QTRY_COMPARE(f.window->size(), minimum);
  QWidget* client = f.window->centralWidget();
  QStringList outside;
  for (QWidget* widget : client->findChildren<QWidget*>()) {
    // Panels are only containers; the side panel overhangs the edge by design.
    if (!widget->isVisible() || widget->objectName().isEmpty() || widget->metaObject() == &QFrame::staticMetaObject)
      continue;
    const QRect place(widget->mapTo(client, QPoint(0, 0)), widget->size());
    if (!client->rect().contains(place) || place.isEmpty())
      outside << widget->objectName() +
                     QString(" at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
  }
  QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
  QVERIFY(f.find<QWidget>("txtComp")->height() >= 3 * f.find<QWidget>("txtComp")->fontMetrics().height());
  QVERIFY(f.find<QWidget>("scrVol")->height() >= toPixels(client, kShortestVolumeBar) - 1);
}

QTEST_MAIN(WindowCaptionsFitTest)
#include "WindowCaptionsFitTest.moc"
