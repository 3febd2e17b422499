#include "common/ui/Twips.h"

#include <cmath>

namespace swarodi {

double twipsPerPixel(const QWidget* widget) {
  const int dpi = widget->logicalDpiX();
  return 1440.0 / (dpi > 0 ? dpi : 96);
}

int toPixels(const QWidget* widget, int twips) {
  return static_cast<int>(std::lround(twips / twipsPerPixel(widget)));
}

int toTwips(const QWidget* widget, int pixels) {
  return static_cast<int>(std::lround(pixels * twipsPerPixel(widget)));
}

void placeTwips(QWidget* widget, const TwipRect& rect) {
  widget->setGeometry(toPixels(widget, rect.left), toPixels(widget, rect.top), toPixels(widget, rect.width),
                      toPixels(widget, rect.height));
}

}  // namespace swarodi
