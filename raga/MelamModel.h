#pragma once
// The current melam in its three interchangeable forms: the melakarta number, the seven-digit
// code (variant of Sa Ri Ga Ma Pa Da Ni) and the same variants as integers.
#include <array>
#include <cstdint>
#include <string>

namespace swarodi {

struct MelamState {
  int16_t melamNumber = 0;             // 1..72 once chosen; 0 before
  std::string MelamCode = "0221022";   // seven decimal digits
  std::array<int16_t, 7> SwaraVariants{0, 2, 2, 1, 0, 2, 2};
};

// The code of melakarta n (1..72); any other n gives an empty result and callers keep their code.
std::string melamToCode(int n);

// The melakarta number of a code by its Ri/Ga, Ma and Da/Ni digits; not range-checked.
int codeToMelam(const std::string& code);

// Each character of the code as a digit into the seven variants; a non-digit or missing one gives 0.
void variantsFromCode(const std::string& code, std::array<int16_t, 7>& variants);

// The seven variants as the code text.
std::string codeFromVariants(const std::array<int16_t, 7>& variants);

// Applies melamToCode(n) to the state when n is 1..72; the code is left unchanged otherwise.
void setMelamCodeFromNumber(MelamState& melam, int n);

// The panel's selection as variants; a group with no selection (-1) leaves its value.
void applySwaraSelection(MelamState& melam, const std::array<int16_t, 7>& selected);

}  // namespace swarodi
