#pragma once
// The melam panel along the bottom of the window: five groups of variant buttons kept among the
// valid pairs, the current melam label, and the list of the 72 melakartas behind Select Melam.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>

#include "raga/MelamModel.h"

namespace swarodi {

class MelamPanel : public QObject {
  Q_OBJECT
 public:
  // The panel and the list are children of `parent`; the window places them.
  MelamPanel(QWidget* parent, MelamState& melam);

  QFrame* frame() const { return frame_; }
  QListWidget* list() const { return list_; }
  QLabel* label() const { return label_; }
  QPushButton* selectButton() const { return selectButton_; }
  QRadioButton* option(int swara, int variant) const;

  void readSwaraOptions(MelamState& melam) const;
  // The label's click: the panel into the model, its number into the label.
  void refreshLabel();
  // The model's code onto the buttons, their click behaviour running with the refresh held back.
  void showMelamCode();
  void setLabelCaption(const QString& caption) { label_->setText(caption); }

 signals:
  void compiledTextStale();
  void documentChanged();
  void editorFocusWanted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Group {
    int swara;  // 1 Ri, 2 Ga, 3 Ma, 5 Da, 6 Ni
    std::map<int, QRadioButton*> buttons;
  };
  void buildGroup(Group& group, const char* frameName, const char* caption, const char* optionName,
                  const std::vector<std::pair<int, const char*>>& variants, int selected, int left);
  void optionClicked(Group& group, int variant);
  void applyPairRule(Group& lower, int upperVariant);
  void selectMelamClicked();
  void chooseFromList();
  int selectedVariant(const Group& group) const;

  MelamState& melam_;
  // The event filter sees the frame's events before the children exist.
  QFrame* frame_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* selectButton_ = nullptr;
  QListWidget* list_ = nullptr;
  Group ri_{1, {}}, ga_{2, {}}, ma_{3, {}}, da_{5, {}}, ni_{6, {}};
  bool suppressSwaraClicks_ = false;
};

}  // namespace swarodi
