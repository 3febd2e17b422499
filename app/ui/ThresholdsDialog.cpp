#include "app/ui/ThresholdsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "documents/ScoreThresholdOptions.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi {

namespace {
QSpinBox* numberBox(QWidget* parent, const char* name, double value, int most, const char* unit) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(0, most);
  box->setValue(static_cast<int>(value));
  box->setSuffix(unit);
  return box;
}
}  // namespace

std::optional<ScoreThresholds> askScoreThresholds(QWidget* parent, Prompts& prompts, const ScoreThresholds& current) {
  QDialog dialog(parent);
  dialog.setObjectName("frmVerdictThresholds");
  dialog.setWindowTitle("Verdict Thresholds");
  auto* form = new QFormLayout(&dialog);
  form->addRow(new QLabel("A note is good within:", &dialog));
  QSpinBox* goodCents = numberBox(&dialog, "spnGoodCents", current.goodCents, kMostThresholdCents, " cents");
  QSpinBox* goodMs = numberBox(&dialog, "spnGoodMs", current.goodMs, kMostThresholdMs, " ms");
  form->addRow("Pitch", goodCents);
  form->addRow("Timing", goodMs);
  form->addRow(new QLabel("Fair within (beyond them it is off):", &dialog));
  QSpinBox* fairCents = numberBox(&dialog, "spnFairCents", current.fairCents, kMostThresholdCents, " cents");
  QSpinBox* fairMs = numberBox(&dialog, "spnFairMs", current.fairMs, kMostThresholdMs, " ms");
  form->addRow("Pitch ", fairCents);
  form->addRow("Timing ", fairMs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
  buttons->button(QDialogButtonBox::RestoreDefaults)->setObjectName("cmdDefaults");
  form->addRow(buttons);
  ScoreThresholds chosen;
  QObject::connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, &dialog, [&] {
    const ScoreThresholds defaults;
    goodCents->setValue(static_cast<int>(defaults.goodCents));
    goodMs->setValue(static_cast<int>(defaults.goodMs));
    fairCents->setValue(static_cast<int>(defaults.fairCents));
    fairMs->setValue(static_cast<int>(defaults.fairMs));
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    chosen = {double(goodCents->value()), double(goodMs->value()), double(fairCents->value()), double(fairMs->value())};
    if (!thresholdsInOrder(chosen)) {
      prompts.message("The fair thresholds cannot be tighter than the good ones.", "Verdict Thresholds");
      return;
    }
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

}  // namespace swarodi
