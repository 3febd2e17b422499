#pragma once
// Keeps (Ri, Ga) and (Da, Ni) among the six valid pairs: the upper swara's variant decides which
// variants of the lower one stay selectable. Variant 1 of the lower swara is always allowed.
#include <array>
#include <cstdint>

namespace swarodi {

struct LowerSwaraChoice {
  int16_t select;              // the variant to select, or -1 to leave the selection alone
  std::array<bool, 2> enable;  // variants 2 and 3
};

// upperVariant: Ga (or Ni) 0..2; lowerSelected: the Ri (or Da) variant selected, 1..3 or -1.
LowerSwaraChoice lowerSwaraChoiceFor(int upperVariant, int lowerSelected);

}  // namespace swarodi
