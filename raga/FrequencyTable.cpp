#include "raga/FrequencyTable.h"

#include "common/NumericText.h"

namespace swarodi {

namespace {
struct BaseCell {
  int variant;
  int position;  // 14..20, the highest octave
  int32_t natural;
  int32_t tempered;
};

// The stored values are binding; they are not recomputed from the ratios.
constexpr std::array<BaseCell, 16> kBase{{
    {0, 14, 5233, 5233}, {1, 15, 5513, 5544}, {2, 15, 5887, 5873}, {3, 15, 6202, 6223},
    {0, 16, 5887, 5873}, {1, 16, 6202, 6223}, {2, 16, 6541, 6593}, {1, 17, 6977, 6985},
    {2, 17, 7442, 7400}, {0, 18, 7849, 7840}, {1, 19, 8269, 8306}, {2, 19, 8721, 8800},
    {3, 19, 9303, 9323}, {0, 20, 8721, 8800}, {1, 20, 9303, 9323}, {2, 20, 9934, 9878},
}};
}  // namespace

void buildScale(FrequencyTable& table, Scale scale) {
  for (const BaseCell& base : kBase)
    table.cell[base.variant][base.position] = scale == Scale::Natural ? base.natural : base.tempered;
  for (auto& row : table.cell) {
    for (int p = 14; p <= 20; ++p) {
      row[p - 7] = static_cast<int32_t>(roundHalfEven(row[p] / 2.0));
      row[p - 14] = static_cast<int32_t>(roundHalfEven(row[p] / 4.0));
    }
    row[22] = row[1];
    row[23] = row[8];
    row[24] = row[15];
    row[25] = row[6];
    row[26] = row[13];
    row[27] = row[20];
  }
}

void buildNaturalScale(FrequencyTable& table) { buildScale(table, Scale::Natural); }
void buildTemperedScale(FrequencyTable& table) { buildScale(table, Scale::Tempered); }

}  // namespace swarodi
