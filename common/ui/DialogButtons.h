#pragma once
// The OK and Cancel buttons of the program's dialogs: "&OK" named cmdOK, the default button,
// accepts; "&Cancel" named cmdCancel rejects. The caller lays them out.
#include <QDialog>
#include <QPushButton>

namespace swarodi {

struct OkCancelButtons {
  QPushButton* ok;
  QPushButton* cancel;
};

OkCancelButtons makeOkCancelButtons(QDialog* dialog);

}  // namespace swarodi
