#include "common/ui/Backgrounds.h"

namespace swarodi {

void paintBackground(QWidget* widget, const QColor& colour, QPalette::ColorRole faceRole) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(faceRole, colour);
  widget->setPalette(palette);
}

}  // namespace swarodi
