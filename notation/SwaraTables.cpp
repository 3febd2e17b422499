#include "notation/SwaraTables.h"

#include "common/StringLists.h"

namespace swarodi {

const SwaraTables& swaraTables() {
  static const SwaraTables tables = [] {
    SwaraTables built;
    splitList("sA,rI,gA,mA,pA,dA,nI,sa,ri,ga,ma,pa,da,ni,Sa,Ri,Ga,Ma,Pa,Da,Ni,Sa,rEE,ree,Ree,nEE,nee,Nee", ',',
              built.swaraNames);
    splitIntegerList("0,1,2,3,4,5,6,0,1,2,3,4,5,6,0,1,2,3,4,5,6,0,1,1,1,6,6,6", ',', built.swaraNumbers);
    return built;
  }();
  return tables;
}

int findSwaraName(char letter, char vowel) {
  if (letter >= 'D' && letter <= 'S' && vowel >= 'A' && vowel <= 'I') vowel = static_cast<char>(vowel - 'A' + 'a');
  const std::vector<std::string>& names = swaraTables().swaraNames;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (names[i][0] == letter && names[i][1] == vowel) return i;
  return -1;
}

SwaraOctave swaraOctave(int nameIndex) {
  // 0..6 lower, 7..13 middle, 14..21 upper, then the three octaves of "ree" and of "nee".
  if (nameIndex >= 22) return static_cast<SwaraOctave>((nameIndex - 22) % 3);
  if (nameIndex < 7) return SwaraOctave::Lower;
  return nameIndex < 14 ? SwaraOctave::Middle : SwaraOctave::Upper;
}

}  // namespace swarodi
