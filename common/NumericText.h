#pragma once
// Numbers read from and written into texts the way the program's boxes and labels show them.
#include <cstdint>
#include <string>
#include <string_view>

namespace swarodi {

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere in it, then an
// optional sign, digits with at most one decimal point and an optional exponent. 0 when none.
double numericValue(std::string_view text);

// Nearest integer, exact halves to the even neighbour; saturates at the int64 range.
int64_t roundHalfEven(double value);

int16_t clampToInt16(int64_t value);

// A number as labels and messages append it: one leading blank unless negative.
std::string withLeadingBlank(int64_t value);
// The same for a real value, in plain decimals: its exact value, a fraction only when it has one.
std::string withLeadingBlank(double value);

// Plain decimal text with no leading blank.
std::string plainNumber(int64_t value);

}  // namespace swarodi
