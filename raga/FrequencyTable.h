#pragma once
// Pitches of every swara variant in three octaves, in tenths of a hertz for a Sa of 523.3 Hz.
#include <array>
#include <cstdint>

namespace swarodi {

enum class Scale { Natural, Tempered };

struct FrequencyTable {
  // [variant 0..3][note position 0..27]; cells no swara has stay 0.
  std::array<std::array<int32_t, 28>, 4> cell{};
};

void buildNaturalScale(FrequencyTable& table);
void buildTemperedScale(FrequencyTable& table);
void buildScale(FrequencyTable& table, Scale scale);

}  // namespace swarodi
