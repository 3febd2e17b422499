#include "app/ui/VerdictsPanel.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/ui/ReadableColours.h"
#include "common/ui/Windows1252.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi {

namespace {
QColor designedColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::Good: return QColor(0, 140, 40);
    case Verdict::Fair: return QColor(190, 120, 0);
    case Verdict::Off: return QColor(210, 0, 0);
    case Verdict::Octave: return QColor(130, 30, 200);
    case Verdict::Missing: return QColor(110, 110, 110);
  }
  return {};
}
}  // namespace

QColor verdictColour(Verdict verdict, const QColor& background) {
  QColor wanted = designedColour(verdict);
  // On a dark background the same hue, as light as it was dark.
  if (background.lightnessF() < 0.5f)
    wanted = QColor::fromHslF(wanted.hslHueF(), wanted.hslSaturationF(), 1.0f - wanted.lightnessF());
  return readableOn(wanted, background);
}

QTextCharFormat::UnderlineStyle verdictUnderline(Verdict verdict) {
  switch (verdict) {
    case Verdict::Off: return QTextCharFormat::WaveUnderline;
    case Verdict::Octave: return QTextCharFormat::DashUnderline;
    case Verdict::Missing: return QTextCharFormat::DotLine;
    default: return QTextCharFormat::NoUnderline;
  }
}

VerdictsPanel::VerdictsPanel(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("frmVerdicts");
  setWindowTitle("Verdicts");
  auto* layout = new QVBoxLayout(this);
  origin_ = new QLabel(this);
  origin_->setObjectName("lblVerdictOrigin");
  origin_->setWordWrap(true);
  shares_ = new QLabel(this);
  shares_->setObjectName("lblVerdictShares");
  shares_->setTextFormat(Qt::RichText);
  auto* heading = new QLabel("The worst places (click one to hear it):", this);
  places_ = new QListWidget(this);
  places_->setObjectName("lstWorstPlaces");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  layout->addWidget(origin_);
  layout->addWidget(shares_);
  layout->addWidget(heading);
  layout->addWidget(places_);
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  connect(places_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QVariant note = item->data(Qt::UserRole);
    if (note.isValid()) placeChosen(note.toInt());
  });
  resize(400, 230);
}

void VerdictsPanel::showVerdicts(const TakeScore& score, const std::vector<int>& worst, std::string_view text,
                                 const QString& origin) {
  origin_->setText(origin);
  const std::array<int, 5> shares = verdictShares(score);
  const QColor background = palette().color(QPalette::Window);
  const QString space(QChar(0x00A0));  // each share kept on one line
  QStringList parts;
  for (const Verdict verdict : kAllVerdicts) {
    const auto k = static_cast<size_t>(verdict);
    parts << QStringLiteral("<span style=\"color:%1\">%2 %3%4%</span>")
                 .arg(verdictColour(verdict, background).name(), verdictCaption(verdict))
                 .arg(shares[k])
                 .arg(space);
  }
  shares_->setText(parts.join(space + space + " "));
  places_->clear();
  places_->setEnabled(true);
  for (const int index : worst) {
    if (index < 0 || static_cast<size_t>(index) >= score.notes.size()) continue;
    const NoteVerdict& v = score.notes[static_cast<size_t>(index)];
    const bool placed = v.editorStart >= 0 && static_cast<size_t>(v.editorStart) < text.size();
    const std::string_view written =
        placed ? text.substr(static_cast<size_t>(v.editorStart), static_cast<size_t>(v.textLength)) : "";
    auto* item = new QListWidgetItem(fromWindows1252(placeCaption(v, written)), places_);
    item->setData(Qt::UserRole, index);
    item->setForeground(verdictColour(v.verdict, places_->palette().color(QPalette::Base)));
  }
  if (places_->count() == 0) {
    auto* item = new QListWidgetItem(score.notes.empty() ? "The text has no notes" : "Every note was good", places_);
    item->setFlags(Qt::NoItemFlags);
  }
  if (!placed_) placeBesideWindow();
  show();
  raise();
}

// Not over the notes it is about, nor the pitch lane below them: beside the window when the
// screen has room, else at the right end of the editor's first lines, where a line seldom reaches.
void VerdictsPanel::placeBesideWindow() {
  placed_ = true;
  const QWidget* window = parentWidget();
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) return;
  const QRect frame = window->frameGeometry();
  const QRect room = screen->availableGeometry();
  const QSize size = frameGeometry().size().expandedTo(this->size());
  QPoint place(frame.right() + 1, frame.top());
  if (place.x() + size.width() > room.right()) place = QPoint(frame.right() - size.width(), frame.top() + frame.height() / 5);
  place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
  place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
  move(place);
}

void VerdictsPanel::showStale() {
  if (!isVisible()) return;
  origin_->setText("The text has changed since this take: open the take again to see where it went wrong.");
  places_->setEnabled(false);
}

}  // namespace swarodi
