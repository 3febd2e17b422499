#pragma once
// frmSrAdj: the fine adjustment of the sruthi in cents, with trial notes on flute and veena.
// Modeless in front of the main window; OK and Cancel close and delete it.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "sound/SruthiFineAdjust.h"

namespace swarodi {

class FineAdjustDialog : public QDialog {
  Q_OBJECT
 public:
  FineAdjustDialog(QWidget* parent, const FineAdjustDialogState& loaded, const std::string& statusLine);

  const FineAdjustDialogState& state() const { return state_; }
  bool makeTemporarySruthiFile() const { return tempFile_->isChecked(); }

 signals:
  void positionChanged(int cents);
  // Runs the trial and returns when it has sounded; the dialog's other buttons wait meanwhile.
  void trialRequested(bool flute, float trialRatio);
  void confirmed();
  void cancelled();

 protected:
  void reject() override;

 private:
  void trial(bool flute);

  FineAdjustDialogState state_;
  QScrollBar* scroll_ = nullptr;
  QLabel* status_ = nullptr;
  QCheckBox* tempFile_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* veenaTrial_ = nullptr;
  QPushButton* fluteTrial_ = nullptr;
};

}  // namespace swarodi
