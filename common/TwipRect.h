#pragma once
// A place in layout units (twips, 1440 per inch), as the window's design gives it.
namespace swarodi {

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipRect&) const = default;
};

}  // namespace swarodi
