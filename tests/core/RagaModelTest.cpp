#include <gtest/gtest.h>

#include <set>

#include "raga/FrequencyTable.h"
#include "raga/MelamModel.h"
#include "raga/MelamNames.h"

namespace swarodi {
namespace {

TEST(Melam, EveryNumberRoundTripsThroughADistinctCode) {
  std::set<std::string> codes;
  for (int n = 1; n <= 72; ++n) {
    const std::string code = melamToCode(n);
    ASSERT_EQ(code.size(), 7u) << n;
    EXPECT_EQ(code[0], '0');
    EXPECT_EQ(code[4], '0');
    EXPECT_EQ(codeToMelam(code), n);
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 72u);
}

TEST(Melam, WorkedCodes) {
  const struct {
    int n;
    const char* code;
  } cases[] = {{1, "0101010"},  {6, "0101032"},  {7, "0111010"},  {15, "0121012"}, {22, "0211021"},
               {29, "0221022"}, {36, "0321032"}, {37, "0102010"}, {65, "0222022"}, {72, "0322032"}};
  for (const auto& c : cases) EXPECT_EQ(melamToCode(c.n), c.code) << c.n;
}

TEST(Melam, InvalidInputsNeitherWrapNorBreakTheCode) {
  EXPECT_EQ(codeToMelam("0201010"), -5);
  EXPECT_EQ(melamToCode(0), "");
  EXPECT_EQ(melamToCode(73), "");
  MelamState melam;
  setMelamCodeFromNumber(melam, 99);
  EXPECT_EQ(melam.MelamCode, "0221022");
  std::array<int16_t, 7> variants{};
  variantsFromCode("01x", variants);
  EXPECT_EQ(variants, (std::array<int16_t, 7>{0, 1, 0, 0, 0, 0, 0}));
}

TEST(MelamNames, ListRowsShowNameDashAndNumber) {
  ASSERT_EQ(melamNames().size(), 72u);
  EXPECT_EQ(melamListRow(0), "Kanakaangi- 1");
  EXPECT_EQ(melamListRow(16), "Sooryakaantham - 17");
  EXPECT_EQ(melamListRow(28), "Dheerasankaraabharanam- 29");
  EXPECT_EQ(melamListRow(71), "Rasikapriya- 72");
}

// Rows: swara, variant, then natural and tempered values of the low, middle and high octaves.
struct ScaleRow {
  int swara;
  int variant;
  int32_t natural[3];
  int32_t tempered[3];
};
constexpr ScaleRow kScaleRows[] = {
    {0, 0, {1308, 2616, 5233}, {1308, 2616, 5233}}, {1, 1, {1378, 2756, 5513}, {1386, 2772, 5544}},
    {1, 2, {1472, 2944, 5887}, {1468, 2936, 5873}}, {1, 3, {1550, 3101, 6202}, {1556, 3112, 6223}},
    {2, 0, {1472, 2944, 5887}, {1468, 2936, 5873}}, {2, 1, {1550, 3101, 6202}, {1556, 3112, 6223}},
    {2, 2, {1635, 3270, 6541}, {1648, 3296, 6593}}, {3, 1, {1744, 3488, 6977}, {1746, 3492, 6985}},
    {3, 2, {1860, 3721, 7442}, {1850, 3700, 7400}}, {4, 0, {1962, 3924, 7849}, {1960, 3920, 7840}},
    {5, 1, {2067, 4134, 8269}, {2076, 4153, 8306}}, {5, 2, {2180, 4360, 8721}, {2200, 4400, 8800}},
    {5, 3, {2326, 4652, 9303}, {2331, 4662, 9323}}, {6, 0, {2180, 4360, 8721}, {2200, 4400, 8800}},
    {6, 1, {2326, 4652, 9303}, {2331, 4662, 9323}}, {6, 2, {2484, 4967, 9934}, {2470, 4939, 9878}},
};

void expectScale(const FrequencyTable& table, Scale scale) {
  FrequencyTable expected;
  for (const ScaleRow& row : kScaleRows)
    for (int octave = 0; octave < 3; ++octave)
      expected.cell[row.variant][row.swara + 7 * octave] =
          scale == Scale::Natural ? row.natural[octave] : row.tempered[octave];
  for (auto& cells : expected.cell) {
    const int aliases[][2] = {{22, 1}, {23, 8}, {24, 15}, {25, 6}, {26, 13}, {27, 20}};
    for (const auto& alias : aliases) cells[alias[0]] = cells[alias[1]];
  }
  for (int v = 0; v < 4; ++v)
    for (int p = 0; p < 28; ++p) EXPECT_EQ(table.cell[v][p], expected.cell[v][p]) << "variant " << v << " position " << p;
}

TEST(FrequencyTable, EveryCellOfBothScales) {
  FrequencyTable table;
  buildNaturalScale(table);
  expectScale(table, Scale::Natural);
  buildTemperedScale(table);
  expectScale(table, Scale::Tempered);
  buildNaturalScale(table);
  expectScale(table, Scale::Natural);
}

}  // namespace
}  // namespace swarodi
