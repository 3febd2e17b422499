#include "editing/ui/LessonsPanel.h"

#include <QMouseEvent>

#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"
#include "editing/LessonPanelLayout.h"

namespace swarodi {

namespace {
// Designed places inside the panel, in layout units.
constexpr int kFirstRowTop = 600;
constexpr int kRowStep = 300;
constexpr int kLessonLeft = 240;
constexpr int kMelamLeft = 3120;
constexpr int kThaalamLeft = 5640;
constexpr int kTwoLines = 450;
struct NavigationPlace {
  int index, left, width, height;
};
// Close first: the panel ends half a label past Varnams, too close for another label.
constexpr NavigationPlace kNavigationPlaces[] = {{6, 240, 600, 255},         {0, 2580, 1020, 255},
                                                 {1, 3660, 1020, 255},       {2, 4740, 1380, kTwoLines},
                                                 {3, 6180, 1380, kTwoLines}, {4, 7620, 780, 255}};
constexpr int kClickToGoToLeft = 960;

TwipRect placeOf(const QWidget* widget) {
  const QRect r = widget->geometry();
  return {toTwips(widget, r.left()), toTwips(widget, r.top()), toTwips(widget, r.width()), toTwips(widget, r.height())};
}
}  // namespace

LessonsPanel::LessonsPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("fraLessons");
  setAutoFillBackground(true);
  addLabel("Melam / Raagam", "lblLMHead", kMelamLeft, 300, 2400);
  addLabel("Thaalam", "lblTalHead", kThaalamLeft, 300, 1200);
  for (int row = 1; row <= kLessonRowCount; ++row) {
    const int top = kFirstRowTop + (row - 1) * kRowStep;
    const size_t i = static_cast<size_t>(row - 1);
    lessons_[i] = addLink("", QStringLiteral("lblLesson_%1").arg(row), kLessonLeft, top, 2760);
    melams_[i] = addLabel("", QStringLiteral("lblLM_%1").arg(row), kMelamLeft, top, 2400);
    thaalams_[i] = addLabel("", QStringLiteral("lblTal_%1").arg(row), kThaalamLeft, top, 1200);
  }
  instruction_ = addLabel("To load a Lesson click on the name above", "lblInstruction", kLessonLeft, 0, 3600);
  webSite_ = addLink("Notes on the lessons in the help book", "lblWebSite", 4080, 0, 3600);
  clickToGoTo_ = addLabel("Click to go to  -->", "lblClickToGoTo", kClickToGoToLeft, 0, 1560);
  for (const NavigationPlace& place : kNavigationPlaces) {
    QLabel* label = addLink(fromWindows1252(lessonNavigationCaption(place.index)),
                            QStringLiteral("lblOth_%1").arg(place.index), place.left, 0, place.width, place.height);
    label->setWordWrap(place.height == kTwoLines);
    navigation_[static_cast<size_t>(place.index)] = label;
  }
  hide();
}

QLabel* LessonsPanel::addLabel(const QString& caption, const QString& name, int left, int top, int width, int height) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // an ampersand is shown, never taken as a mnemonic
  placeTwips(label, {left, top, width, height});
  return label;
}

QLabel* LessonsPanel::addLink(const QString& caption, const QString& name, int left, int top, int width, int height) {
  QLabel* label = addLabel(caption, name, left, top, width, height);
  QFont underlined = label->font();
  underlined.setUnderline(true);
  label->setFont(underlined);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  return label;
}

void LessonsPanel::layOut() {
  LessonPanelPlaces places;
  places.instruction = placeOf(instruction_);
  places.webSite = placeOf(webSite_);
  places.clickToGoTo = placeOf(clickToGoTo_);
  for (const NavigationPlace& place : kNavigationPlaces)
    places.navigation[static_cast<size_t>(place.index)] = placeOf(navigation_[static_cast<size_t>(place.index)]);
  places = layOutLessonPanel(places, placeOf(lessons_.back()));

  placeTwips(this, places.panel);
  placeTwips(instruction_, places.instruction);
  placeTwips(webSite_, places.webSite);
  placeTwips(clickToGoTo_, places.clickToGoTo);
  for (const NavigationPlace& place : kNavigationPlaces)
    placeTwips(navigation_[static_cast<size_t>(place.index)], places.navigation[static_cast<size_t>(place.index)]);
}

void LessonsPanel::showLessonGroup(int group) {
  lessonGroup_ = group;
  layOut();
  show();
  raise();
  webSite_->hide();

  const LessonGroup& shown = swarodi::lessonGroup(group);
  setTitle(fromWindows1252(shown.caption));
  for (int row = 1; row <= kLessonRowCount; ++row) {
    const size_t i = static_cast<size_t>(row - 1);
    const LessonRow listed = i < shown.rows.size() ? shown.rows[i] : LessonRow{};
    lessons_[i]->setText(fromWindows1252(listed.lesson));
    melams_[i]->setText(fromWindows1252(listed.melam));
    thaalams_[i]->setText(fromWindows1252(listed.thaalam));
    const bool visible = lessonRowShown(group, row);
    for (QLabel* label : {lessons_[i], melams_[i], thaalams_[i]}) label->setVisible(visible);
  }
  webSite_->setVisible(lessonWebSiteShown(group));
}

bool LessonsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QGroupBox::eventFilter(watched, event);
  for (int row = 1; row <= kLessonRowCount; ++row)
    if (watched == lessons_[static_cast<size_t>(row - 1)]) emit lessonClicked(lessonGroup_, row);
  for (int index = 0; index < kLessonGroupCount; ++index)
    if (watched == navigation_[static_cast<size_t>(index)]) showLessonGroup(index);
  if (watched == navigation_[kLessonCloseLabel]) hide();
  if (watched == webSite_) emit webSiteClicked();
  return true;
}

}  // namespace swarodi
