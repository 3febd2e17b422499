#pragma once
// Reads the comma-or-blank separated fields of the program's data files one by one: leading
// blanks are skipped, a field ends at a comma, a blank or a line end, a double-quoted field runs
// to its closing quote, and one comma or line end after a field is consumed with it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace swarodi {

struct InputField {
  std::string text;  // without its quotes
  bool quoted = false;
};

class InputFields {
 public:
  explicit InputFields(std::string_view bytes) : bytes_(bytes) {}

  // Nothing when the end of the bytes comes before a field starts or ends inside its quotes.
  std::optional<InputField> next();
  size_t position() const { return pos_; }

 private:
  void skipBlanks();
  void skipDelimiter();

  std::string_view bytes_;
  size_t pos_ = 0;
};

// A field's whole text as a number: optional sign, digits with at most one decimal point (a
// leading zero may be missing), optional exponent. Empty gives 0; anything else gives nothing.
std::optional<double> strictNumber(std::string_view text);

}  // namespace swarodi
