#include "raga/SwaraPairRule.h"

namespace swarodi {

LowerSwaraChoice lowerSwaraChoiceFor(int upperVariant, int lowerSelected) {
  switch (upperVariant) {
    case 0:
      return {1, {false, false}};
    case 1:
      return {static_cast<int16_t>(lowerSelected == 3 ? 2 : -1), {true, false}};
    default:
      return {-1, {true, true}};
  }
}

}  // namespace swarodi
