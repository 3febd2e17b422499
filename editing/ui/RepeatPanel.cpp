#include "editing/ui/RepeatPanel.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace swarodi {

RepeatPanel::RepeatPanel(QWidget* parent) : QDialog(parent) {
  setObjectName("frmRepeat");
  setWindowTitle("Repeat After Me");
  // The keys stay the main window's while the rounds play: Stop, the tempo box.
  setAttribute(Qt::WA_ShowWithoutActivating);
  cue_ = new QLabel(this);
  cue_->setObjectName("lblRepeatCue");
  cue_->setWordWrap(true);
  answers_ = new QListWidget(this);
  answers_->setObjectName("lstRepeatAnswers");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("cmdClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cue_);
  layout->addWidget(answers_);
  layout->addWidget(buttons);
  resize(420, 220);
}

void RepeatPanel::begin() {
  answers_->clear();
  cue_->clear();
  // At the window's left, above the pitch lane and clear of the verdicts at its right.
  if (!isVisible() && parentWidget() != nullptr) {
    const QRect window = parentWidget()->frameGeometry();
    move(window.left() + 24, window.top() + window.height() * 2 / 3 - height());
  }
}

void RepeatPanel::showCue(const std::string& cue) {
  cue_->setText(QString::fromStdString(cue));
}

void RepeatPanel::addAnswer(const std::string& line) {
  answers_->addItem(QString::fromStdString(line));
  answers_->scrollToBottom();
}

void RepeatPanel::showEnd(const std::string& line) {
  cue_->setText(QString::fromStdString(line));
}

}  // namespace swarodi
