#include "common/ui/DialogButtons.h"

namespace swarodi {

OkCancelButtons makeOkCancelButtons(QDialog* dialog) {
  auto* ok = new QPushButton("&OK", dialog);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", dialog);
  cancel->setObjectName("cmdCancel");
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return {ok, cancel};
}

}  // namespace swarodi
