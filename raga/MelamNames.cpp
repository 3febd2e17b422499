#include "raga/MelamNames.h"

#include "common/NumericText.h"
#include "common/StringLists.h"

namespace swarodi {

namespace {
constexpr const char* kNames =
    "Kanakaangi,Rathnaangi,Gaanamoorthi,Vanaspathi,Maanavathi,Thaanaroopi,Senaavathi,Hanumatthodi,Dhenuka,"
    "Naatakapriya,Kokilapriya,Roopavathi,Gaayakapriya,Vakulaabharanam,Mayaamaalavagowla,Chakravaaham,"
    "Sooryakaantham ,Haatakaambari,Jhankaaradhwani,Natabhairavi,Keeravaani,Kharaharapriya,Gowrimanohari,"
    "Varunapriya,Maararanjani,Chaarukesi,Sarasaangi,Harikambhoji,Dheerasankaraabharanam,Naagaanandhini,"
    "Yaagapriya,Raagavardhani,Gaangeyabhooshani,Vaagadeeswari,Soolini,Chalanaata,Saalagam,Jalaarnavam,"
    "Jhaalavaraali,Navaneetham,Paavani,Raghupriya,Gavaambhodhi,Bhawapriya,Subhapanthuvaraali,"
    "Shadvidhamaargini,Suvarnaangi,Divyamani,Dhawalaambari,Naamanaaraayani,Kaamavardhani,Raamapriya,"
    "Gamanaasrama,Viswambari,Syaamalaangi,Shanmukhapriya,Simhendhramadhyamam,Hemavathi,Dharmavathi,"
    "Neethimathi,Kaanthaamani,Rishabhapriya,Lathaangi,Vaachaspathi,Mechakalyaani,Chitraambari,"
    "Sucharithra ,Jyothiswaroopini,Dhathuvardhani,Naasikaabhooshani,Kosalam ,Rasikapriya";
}  // namespace

const std::vector<std::string>& melamNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    splitList(kNames, ',', list);
    return list;
  }();
  return names;
}

std::string melamListRow(int row) { return melamNames().at(row) + "-" + withLeadingBlank(int64_t{row} + 1); }

}  // namespace swarodi
