#include "editing/ui/FindDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/Windows1252.h"

namespace swarodi {

FindDialog::FindDialog(QWidget* parent, FindSettings& settings) : QDialog(parent), settings_(settings) {
  setObjectName("frmFind");
  setWindowTitle("Find");
  auto* label = new QLabel("Find What", this);
  searchText_ = new QLineEdit(fromWindows1252(settings_.findText), this);
  searchText_->setObjectName("txtSrchstr");
  searchText_->selectAll();
  label->setBuddy(searchText_);
  matchCase_ = new QCheckBox("Match Case", this);
  matchCase_->setObjectName("chkCase");
  matchCase_->setChecked(settings_.findCompareMode == 0);
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("cmdOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(searchText_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(matchCase_);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  resize(360, sizeHint().height());

  // The case rule holds from the moment it is ticked, whatever button closes the dialog.
  connect(matchCase_, &QCheckBox::toggled, this, [this](bool ticked) {
    settings_.findCompareMode = ticked ? 0 : 1;
    if (isVisible()) searchText_->setFocus();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    settings_.findText = toWindows1252(searchText_->text());
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(this, &QDialog::rejected, this, [this] { settings_.findText.clear(); });
}

void FindDialog::ask(QWidget* parent, FindSettings& settings) {
  FindDialog dialog(parent, settings);
  dialog.exec();
}

}  // namespace swarodi
