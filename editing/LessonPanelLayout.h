#pragma once
// Where the lessons panel's lower labels go and how big the panel gets, from the places of its
// labels as designed and the place of row 10. All places are in the panel's layout units.
#include <array>

#include "common/TwipRect.h"

namespace swarodi {

struct LessonPanelPlaces {
  TwipRect panel;  // in the window
  TwipRect instruction;
  TwipRect webSite;
  TwipRect clickToGoTo;
  std::array<TwipRect, 7> navigation;  // lblOth 0..4 and 6; entry 5 is unused
};

LessonPanelPlaces layOutLessonPanel(LessonPanelPlaces places, const TwipRect& row10);

}  // namespace swarodi
