#pragma once
// frmSwdtal: the thaalam's name and jathi (or a quick selection), the nadai, the beat sound's
// length and the two beat volumes. The rules live in AutoThaalamForm; this dialog shows its state
// and hands it the clicks. Right-button messages go through the prompts.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "common/Prompts.h"
#include "thaalam/AutoThaalamForm.h"

namespace swarodi {

class AutoThaalamDialog : public QDialog {
  Q_OBJECT
 public:
  AutoThaalamDialog(QWidget* parent, const AutoThaalamValues& values, Prompts& prompts);

  const AutoThaalamForm& form() const { return form_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildThaalamFrame();
  QWidget* buildNadaiFrame();
  QWidget* buildDurationFrame();
  QWidget* buildVolumeFrame();
  void showForm();

  AutoThaalamForm form_;
  Prompts& prompts_;
  std::array<QRadioButton*, 5> jathis_{};
  std::array<QRadioButton*, 8> names_{};  // the seven names, then optChapu
  std::array<QRadioButton*, 4> quickSelects_{};
  std::array<QRadioButton*, 8> nadais_{};
  std::array<QRadioButton*, 3> durations_{};
  QButtonGroup* nameGroup_ = nullptr;
  QCheckBox* modern_ = nullptr;
  QScrollBar* beatVolume_ = nullptr;
  QScrollBar* countVolume_ = nullptr;
};

}  // namespace swarodi
