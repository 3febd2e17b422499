#include "sound/ui/EchoDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogButtons.h"

namespace swarodi {

namespace {
QScrollBar* bar(QWidget* parent, const QString& name, int minimum, int maximum) {
  auto* scroll = new QScrollBar(Qt::Horizontal, parent);
  scroll->setObjectName(name);
  scroll->setRange(minimum, maximum);
  scroll->setPageStep(5);
  scroll->setMinimumWidth(160);
  scroll->setFocusPolicy(Qt::StrongFocus);  // reached with Tab and moved with the arrow keys
  return scroll;
}

QLineEdit* box(QWidget* parent, const QString& name) {
  auto* text = new QLineEdit(parent);
  text->setObjectName(name);
  text->setMaximumWidth(48);
  return text;
}
}  // namespace

EchoDialog::EchoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmEcho");
  setWindowTitle("Echo Parameters");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* onOff = new QGroupBox(this);
  onOff->setObjectName("fraEcho");
  on_ = new QRadioButton("Echo O&n", onOff);
  on_->setObjectName("optEchoOn");
  off_ = new QRadioButton("Echo O&ff", onOff);
  off_->setObjectName("optEchoOff");
  on_->setChecked(true);
  auto* onOffLayout = new QHBoxLayout(onOff);
  onOffLayout->addWidget(on_);
  onOffLayout->addWidget(off_);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Delay  Milliseconds ", this), 0, 0);
  delayBar_ = bar(this, "scrDelay", kEchoDelayMinMs, kEchoDelayMaxMs);
  delayBox_ = box(this, "txtDelay");
  grid->addWidget(delayBar_, 0, 1);
  grid->addWidget(delayBox_, 0, 2);
  pairBoxAndBar(delayBox_, delayBar_, delayBoxChanged);
  grid->addWidget(new QLabel("Echo Strength %", this), 1, 1);
  static const char* const kRows[] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(new QLabel(kRows[i], this), i + 2, 0);
    strengthBars_[i] = bar(this, QStringLiteral("scrEchostr_%1").arg(i), 0, kEchoStrengthMax);
    strengthBoxes_[i] = box(this, QStringLiteral("txtEchostr_%1").arg(i));
    grid->addWidget(strengthBars_[i], i + 2, 1);
    grid->addWidget(strengthBoxes_[i], i + 2, 2);
    pairBoxAndBar(strengthBoxes_[i], strengthBars_[i], strengthBoxChanged);
  }

  const auto [ok, cancel] = makeOkCancelButtons(this);
  auto* defaults = new QPushButton("&Restore Defaults", this);
  defaults->setObjectName("cmdDefaults");
  defaults->setAutoDefault(false);
  connect(defaults, &QPushButton::clicked, this, [this] {
    showChoice(defaultEchoChoice());
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(onOff);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  showChoice(EchoChoice{});
}

void EchoDialog::pairBoxAndBar(QLineEdit* text, QScrollBar* scroll, EchoBoxRule (*rule)(const std::string&)) {
  connect(scroll, &QScrollBar::valueChanged, text, [text](int value) { text->setText(QString::number(value)); });
  connect(text, &QLineEdit::textChanged, scroll, [text, scroll, rule](const QString& typed) {
    const EchoBoxRule applied = rule(typed.toStdString());
    if (applied.replacement) {
      text->setText(QString::fromStdString(*applied.replacement));  // its own Change follows
      return;
    }
    if (applied.barValue && *applied.barValue != scroll->value()) {
      const QSignalBlocker quiet(scroll);  // the box already shows what the user typed
      scroll->setValue(*applied.barValue);
    }
  });
}

void EchoDialog::showChoice(const EchoChoice& choice) {
  (choice.on ? on_ : off_)->setChecked(true);
  delayBox_->setText(QString::fromStdString(choice.delayText));
  for (int i = 0; i < 5; ++i) strengthBoxes_[i]->setText(QString::fromStdString(choice.strengthTexts[i]));
}

EchoChoice EchoDialog::choice() const {
  EchoChoice choice;
  choice.on = on_->isChecked();
  choice.delayText = delayBox_->text().toStdString();
  for (int i = 0; i < 5; ++i) choice.strengthTexts[i] = strengthBoxes_[i]->text().toStdString();
  return choice;
}

}  // namespace swarodi
