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

}  // namespace swarodi
