#include "raga/MelamModel.h"

namespace swarodi {

namespace {
// The six valid (Ri, Ga) pairs and, with the same digits, the six (Da, Ni) pairs, in melakarta order.
constexpr std::array<const char*, 6> kPairs{"10", "11", "12", "21", "22", "32"};
constexpr std::array<const char*, 6> kSaRiGa{"010", "011", "012", "021", "022", "032"};

int pairIndex(char first, char second) {
  for (int i = 0; i < 6; ++i)
    if (kPairs[i][0] == first && kPairs[i][1] == second) return i + 1;
  return 0;
}
}  // namespace

std::string melamToCode(int n) {
  if (n < 1 || n > 72) return {};
  const int k = (n - 1) / 6;
  const int r = (n - 1) % 6;
  const char maDigit = k < 6 ? '1' : '2';
  const int group = k < 6 ? k + 1 : k - 5;
  std::string code = kSaRiGa[group - 1];
  code += maDigit;
  code += '0';
  code += kPairs[r];
  return code;
}

int codeToMelam(const std::string& code) {
  auto at = [&](size_t i) { return i < code.size() ? code[i] : '\0'; };
  const int a = pairIndex(at(1), at(2));
  const int b = pairIndex(at(5), at(6));
  const int m = at(3) == '2' ? 36 : 0;
  return m + 6 * a + b - 6;
}

void variantsFromCode(const std::string& code, std::array<int16_t, 7>& variants) {
  for (size_t k = 0; k < 7; ++k) {
    const char ch = k < code.size() ? code[k] : '\0';
    variants[k] = (ch >= '0' && ch <= '9') ? static_cast<int16_t>(ch - '0') : 0;
  }
}

std::string codeFromVariants(const std::array<int16_t, 7>& variants) {
  std::string code;
  for (const int16_t v : variants) code += std::to_string(v);
  return code;
}

void setMelamCodeFromNumber(MelamState& melam, int n) {
  const std::string code = melamToCode(n);
  if (!code.empty()) melam.MelamCode = code;
}

void applySwaraSelection(MelamState& melam, const std::array<int16_t, 7>& selected) {
  melam.SwaraVariants[0] = 0;
  melam.SwaraVariants[4] = 0;
  for (const int group : {1, 2, 3, 5, 6})
    if (selected[group] >= 0) melam.SwaraVariants[group] = selected[group];
  melam.MelamCode = codeFromVariants(melam.SwaraVariants);
}

}  // namespace swarodi
