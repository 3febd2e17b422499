#include "thaalam/ui/ThaalamStrip.h"

#include <QPainter>

namespace swarodi {

namespace {
constexpr int kGroupGap = 6;
constexpr int kCountWidth = 92;
constexpr int kCaptionGap = 12;
constexpr int kMinCellWidth = 18;  // "O X" still reads
const QColor kStripBackground(0, 0, 128);  // the window's navy
const QColor kCellBackground(236, 236, 236);
const QColor kBeatCell(255, 255, 255);
const QColor kLitCell(255, 176, 0);  // the sounding note's amber

QString angaName(Anga anga) {
  switch (anga) {
    case Anga::Laghu: return "|";
    case Anga::Dhrutham: return "O";
    case Anga::Anudhrutham: return "U";
    default: return "";
  }
}
}  // namespace

ThaalamStrip::ThaalamStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("picThaalam");
  setAutoFillBackground(false);
}

void ThaalamStrip::setCycle(const std::vector<int32_t>& beatCodes, const std::vector<AngaGroup>& groups) {
  codes_ = beatCodes;
  groups_ = groups;
  update();
}

void ThaalamStrip::setPosition(int aksharam, int avartanam) {
  if (aksharam == aksharam_ && avartanam == avartanam_) return;
  aksharam_ = aksharam;
  avartanam_ = avartanam;
  update();
}

int ThaalamStrip::countWidth(const QString& caption) const {
  if (caption.isEmpty()) return kCountWidth;
  QFont bold = font();
  bold.setBold(true);
  return kCountWidth + QFontMetrics(bold).horizontalAdvance(caption) + kCaptionGap;
}

bool ThaalamStrip::setDrillCaption(const QString& caption) {
  const int gaps = groups_.empty() ? 0 : static_cast<int>(groups_.size()) - 1;
  const int room = width() - countWidth(caption) - 4 - gaps * kGroupGap;
  const bool fits = caption.isEmpty() || (!codes_.empty() && room >= kMinCellWidth * static_cast<int>(codes_.size()));
  const QString shown = fits ? caption : QString();
  if (shown != drillCaption_) {
    drillCaption_ = shown;
    update();
  }
  return fits;
}

void ThaalamStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kStripBackground);
  const int cells = static_cast<int>(codes_.size());
  const int gaps = groups_.empty() ? 0 : static_cast<int>(groups_.size()) - 1;
  const int rightWidth = countWidth(drillCaption_);
  const int room = width() - rightWidth - 4 - gaps * kGroupGap;
  if (cells == 0 || room <= 0) return;
  const double cellWidth = static_cast<double>(room) / cells;
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  int gapsBefore = 0;
  for (const AngaGroup& group : groups_) {
    for (int cell = group.firstCell; cell < group.firstCell + group.cellCount && cell < cells; ++cell) {
      const int left = 2 + static_cast<int>(cell * cellWidth) + gapsBefore * kGroupGap;
      const int right = 2 + static_cast<int>((cell + 1) * cellWidth) + gapsBefore * kGroupGap - 2;
      const QRect box(left, 2, std::max(1, right - left), height() - 4);
      const bool lit = cell == aksharam_;
      painter.fillRect(box, lit ? kLitCell : (codes_[cell] == 1 ? kBeatCell : kCellBackground));
      painter.setPen(lit ? QPen(Qt::black, 2) : QPen(QColor(90, 90, 90), 1));
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      QString text = QString::fromStdString(aksharamAction(codes_[cell], group, cell));
      if (cell == group.firstCell && !angaName(group.anga).isEmpty())
        text = angaName(group.anga) + " " + text;
      painter.setPen(Qt::black);
      painter.drawText(box, Qt::AlignCenter, text);
    }
    ++gapsBefore;
  }
  const QRect count(width() - kCountWidth, 0, kCountWidth - 2, height());
  painter.setPen(Qt::white);
  if (!drillCaption_.isEmpty())
    painter.drawText(QRect(width() - rightWidth, 0, rightWidth - kCountWidth, height()),
                     Qt::AlignVCenter | Qt::AlignRight, drillCaption_);
  painter.drawText(count, Qt::AlignVCenter | Qt::AlignRight,
                   avartanam_ > 0 ? QStringLiteral("Avartanam %1").arg(avartanam_) : QStringLiteral("Avartanam"));
}

}  // namespace swarodi
