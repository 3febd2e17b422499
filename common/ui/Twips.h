#pragma once
// Layout units (twips, 1440 per inch) to pixels at the screen's logical resolution:
// 15 twips per pixel at 96 dots per inch.
#include <QWidget>

#include "common/TwipRect.h"

namespace swarodi {

double twipsPerPixel(const QWidget* widget);
int toPixels(const QWidget* widget, int twips);
int toTwips(const QWidget* widget, int pixels);
void placeTwips(QWidget* widget, const TwipRect& rect);

}  // namespace swarodi
