#pragma once
// frmManTal: the manual beat's instrument and pitch. Made once and hidden between openings, so
// its buttons keep what they showed.
#include <QDialog>
#include <QRadioButton>
#include <array>

namespace swarodi {

class ManualThaalamDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ManualThaalamDialog(QWidget* parent);

  int instrument() const;  // 0 Bell, 1 Wood, 2 Drum
  int pitch() const;       // 0 Low, 1 Medium, 2 High
  // Cancel: the buttons of the stored choice.
  void showChoice(int instrument, int pitch);

 private:
  std::array<QRadioButton*, 3> instruments_{};
  std::array<QRadioButton*, 3> pitches_{};
};

}  // namespace swarodi
