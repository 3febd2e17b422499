#pragma once
// A small JSON writer for the reports the program prints and keeps. Texts are bytes in
// Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>

namespace swarodi {

std::string jsonString(std::string_view bytes);
std::string jsonNumber(double value);
std::string jsonNumber(float value);
// The same bytes as UTF-8, as a JSON reader gives back what jsonString wrote.
std::string utf8FromWindows1252(std::string_view bytes);

template <typename Int>
std::string jsonIntegers(const Int* values, size_t count) {
  std::string out = "[";
  for (size_t i = 0; i < count; ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  return out + "]";
}

// Builds one object: add fields in order, then str().
class JsonObject {
 public:
  JsonObject& raw(std::string_view key, std::string_view json);
  JsonObject& text(std::string_view key, std::string_view bytes);
  JsonObject& integer(std::string_view key, int64_t value);
  JsonObject& boolean(std::string_view key, bool value);
  std::string str() const { return body_ + "}"; }

 private:
  std::string body_ = "{";
};

}  // namespace swarodi
