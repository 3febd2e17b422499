#pragma once
// frmFind: asks for the search text and the case rule shared by every window that searches.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "editing/TextFind.h"

namespace swarodi {

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  FindDialog(QWidget* parent, FindSettings& settings);

  // Shows the dialog modally over `parent`; OK keeps the typed text, Cancel empties it.
  static void ask(QWidget* parent, FindSettings& settings);

 private:
  FindSettings& settings_;
  QLineEdit* searchText_;
  QCheckBox* matchCase_;
};

}  // namespace swarodi
