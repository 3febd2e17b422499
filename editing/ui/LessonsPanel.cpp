#include "editing/ui/LessonsPanel.h"

#include "common/ui/ReadableColours.h"

#include <QMouseEvent>
#include <algorithm>

#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"
#include "editing/LessonPanelLayout.h"

namespace swarodi {

namespace {
// Designed places inside the panel, in layout units.
constexpr int kFirstRowTop = 600;
constexpr int kRowStep = 300;
constexpr int kLabelHeight = 255;
constexpr int kLessonLeft = 240;
constexpr int kNavigationLeft = 120;
constexpr int kMelamLeft = 3360;
constexpr int kMelamWidth = 2760;
constexpr int kThaalamLeft = 6240;
constexpr int kThaalamWidth = 1200;
constexpr int kProgressLeft = 7560;
constexpr int kProgressWidth = 2280;
constexpr int kGap = 75;
constexpr int kClickToGoTo = -1;
// The navigation line from left to right: Close first, because the panel ends half a label past
// Varnams, too close for another label. Labels 2 and 3 take two lines.
constexpr int kNavigationOrder[] = {kLessonCloseLabel, kClickToGoTo, 0, 1, 2, 3, 4};

TwipRect placeOf(const QWidget* widget) {
  const QRect r = widget->geometry();
  return {toTwips(widget, r.left()), toTwips(widget, r.top()), toTwips(widget, r.width()), toTwips(widget, r.height())};
}
}  // namespace

LessonsPanel::LessonsPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("fraLessons");
  setAutoFillBackground(true);
  QFont font("Arial");  // the designed face; its captions fit the designed columns
  font.setPointSizeF(8);
  setFont(font);
  addLabel("Melam / Raagam", "lblLMHead", kMelamLeft, 300, kMelamWidth);
  addLabel("Thaalam", "lblTalHead", kThaalamLeft, 300, kThaalamWidth);
  QLabel* progressHead = addLabel("Practised", "lblProgressHead", kProgressLeft, 300, kProgressWidth);
  QFont small = font;
  small.setPointSizeF(7);
  // A green that keeps its contrast whatever the desktop's palette.
  QPalette progressPalette = progressHead->palette();
  progressPalette.setColor(QPalette::WindowText,
                           readableOn(QColor(0, 110, 40), progressPalette.color(QPalette::Window)));
  for (int row = 1; row <= kLessonRowCount; ++row) {
    const int top = kFirstRowTop + (row - 1) * kRowStep;
    const size_t i = static_cast<size_t>(row - 1);
    lessons_[i] =
        addLink("", QStringLiteral("lblLesson_%1").arg(row), kLessonLeft, top, kMelamLeft - kLessonLeft - kGap);
    melams_[i] = addLabel("", QStringLiteral("lblLM_%1").arg(row), kMelamLeft, top, kMelamWidth);
    thaalams_[i] = addLabel("", QStringLiteral("lblTal_%1").arg(row), kThaalamLeft, top, kThaalamWidth);
    progress_[i] = addLabel("", QStringLiteral("lblProgress_%1").arg(row), kProgressLeft, top, kProgressWidth);
    progress_[i]->setFont(small);
    progress_[i]->setPalette(progressPalette);
  }
  instruction_ = addLabel("To load a Lesson click on the name above", "lblInstruction", kLessonLeft, 0, 0);
  webSite_ = addLink("Notes on the lessons in the help book", "lblWebSite", 0, 0, 0);
  clickToGoTo_ = addLabel("Click to go to  -->", "lblClickToGoTo", 0, 0, 0);
  for (int index : kNavigationOrder)
    if (index >= 0)
      navigation_[static_cast<size_t>(index)] =
          addLink(fromWindows1252(lessonNavigationCaption(index)), QStringLiteral("lblOth_%1").arg(index), 0, 0, 0);
  lineUpNavigation();
  hide();
}

// Widths follow the captions in the panel's font, so nothing is cut off whatever font the system has.
void LessonsPanel::lineUpNavigation() {
  for (QLabel* label : {instruction_, webSite_}) label->resize(label->sizeHint().width(), toPixels(this, kLabelHeight));
  webSite_->move(instruction_->geometry().right() + toPixels(this, 4 * kGap), 0);
  int left = kNavigationLeft;
  for (int index : kNavigationOrder) {
    QLabel* label = index == kClickToGoTo ? clickToGoTo_ : navigation_[static_cast<size_t>(index)];
    int width = label->sizeHint().width();
    int height = toPixels(this, kLabelHeight);
    if (index == 2 || index == 3) {
      const QString caption = label->text();
      const QString firstLine = caption.left(caption.indexOf(' ', caption.indexOf(' ') + 1));
      width = label->fontMetrics().horizontalAdvance(firstLine) + 2;
      label->setWordWrap(true);
      height = label->heightForWidth(width);
    }
    placeTwips(label, {left, 0, toTwips(this, width), toTwips(this, height)});
    left += toTwips(this, width) + kGap;
  }
}

QLabel* LessonsPanel::addLabel(const QString& caption, const QString& name, int left, int top, int width, int height) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // an ampersand is shown, never taken as a mnemonic
  label->setFont(font());  // a style sheet above would keep the panel's font from reaching it
  placeTwips(label, {left, top, width, height});
  return label;
}

QLabel* LessonsPanel::addLink(const QString& caption, const QString& name, int left, int top, int width, int height) {
  QLabel* label = addLabel(caption, name, left, top, width, height);
  QFont underlined = label->font();
  underlined.setUnderline(true);
  label->setFont(underlined);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, readableOn(QColor(0, 0, 192), palette.color(QPalette::Window)));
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
  for (int index : kNavigationOrder)
    if (index >= 0) places.navigation[static_cast<size_t>(index)] = placeOf(navigation_[static_cast<size_t>(index)]);
  places = layOutLessonPanel(places, placeOf(lessons_.back()));
  places.panel.width = std::max(places.panel.width, kProgressLeft + kProgressWidth + kGap);

  placeTwips(this, places.panel);
  placeTwips(instruction_, places.instruction);
  placeTwips(webSite_, places.webSite);
  placeTwips(clickToGoTo_, places.clickToGoTo);
  for (int index : kNavigationOrder)
    if (index >= 0) placeTwips(navigation_[static_cast<size_t>(index)], places.navigation[static_cast<size_t>(index)]);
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
    for (QLabel* label : {lessons_[i], melams_[i], thaalams_[i], progress_[i]}) label->setVisible(visible);
  }
  webSite_->setVisible(lessonWebSiteShown(group));
  refreshProgress();
}

void LessonsPanel::refreshProgress() {
  for (int row = 1; row <= kLessonRowCount; ++row) progress_[static_cast<size_t>(row - 1)]->setText(progressOf(lessonGroup_, row));
}

bool LessonsPanel::eventFilter(QObject* watched, QEvent* event) {
  // Filters see the clicks of disabled labels too; a locked panel must not act on them.
  const auto* label = qobject_cast<QWidget*>(watched);
  if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
      label == nullptr || !label->isEnabled())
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
