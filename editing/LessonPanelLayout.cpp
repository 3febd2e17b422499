#include "editing/LessonPanelLayout.h"

#include "common/NumericText.h"

namespace swarodi {

namespace {
int scaled(int base, int size, double factor) {
  return static_cast<int>(roundHalfEven(base + factor * size));
}
}  // namespace

LessonPanelPlaces layOutLessonPanel(LessonPanelPlaces places, const TwipRect& row10) {
  std::array<TwipRect, 7>& navigation = places.navigation;
  places.panel.left = 0;
  places.panel.top = 0;
  places.panel.width = scaled(navigation[4].left, navigation[4].width, 1.5);

  places.instruction.top = row10.top + 2 * row10.height;
  places.webSite.top = places.instruction.top;

  places.clickToGoTo.top = scaled(places.instruction.top, places.instruction.height, 1.5);
  for (int index : {0, 2, 3, 4, 6}) navigation[index].top = places.clickToGoTo.top;
  // Label 1 is one line beside the two-line label 2: their bottoms line up.
  navigation[1].top = navigation[2].top + navigation[2].height - navigation[1].height;

  places.panel.height = scaled(navigation[1].top, navigation[1].height, 2.5);
  return places;
}

}  // namespace swarodi
