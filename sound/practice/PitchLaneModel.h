#pragma once
// What the pitch lane shows, in its own pixels: a few seconds of the expected contour around the
// place heard now, the sung contour over it, and the melam's swara lines, labelled. Cents are
// from the compiled Sa, so a line, a written note and a sung pitch meet where they agree.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "raga/FrequencyTable.h"
#include "sound/practice/ExpectedNotes.h"
#include "sound/practice/PitchTrack.h"

namespace swarodi {

struct SwaraLine {
  double cents = 0.0;
  std::string label;  // as the notation writes it: "pA" below the middle octave, "Sa" above
};

// The melam's seven swaras (variants as MelamState holds them) in the three octaves of the table.
std::vector<SwaraLine> melamSwaraLines(const std::array<int16_t, 7>& variants, const FrequencyTable& table);

struct LanePoint {
  double x = 0.0;
  double y = 0.0;
};
using LanePath = std::vector<LanePoint>;

struct PlacedLine {
  double y = 0.0;
  std::string label;
  bool sa = false;  // drawn stronger: the octave's frame
};

class PitchLaneModel {
 public:
  static constexpr double kSpanSeconds = 8.0;
  // The place heard stays this far across, so what comes next shows ahead of it.
  static constexpr double kNowShare = 0.3;

  void setSize(double width, double height);
  // The lane's pitch range follows the piece; only the lines within it are kept.
  void setExpected(const ExpectedPiece& piece, const std::vector<SwaraLine>& lines);
  void clearSung() { sung_.clear(); }
  // Points later than those held; a NaN cents is a break in the curve.
  void addSung(std::span<const ContourPoint> points);
  // A whole take's track, as cents from this Sa.
  void setSung(const PitchTrack& track, double saHz);
  void setPosition(double seconds) { position_ = seconds; }

  double position() const { return position_; }
  bool hasPiece() const { return !expected_.contour.empty(); }
  const ExpectedPiece& expected() const { return expected_; }
  const std::vector<ContourPoint>& sung() const { return sung_; }

  double xOf(double seconds) const;
  double yOf(double cents) const;
  // The expected contour read at every pixel across, broken where nothing is meant to sound.
  std::vector<LanePath> expectedPaths() const;
  // The sung points in view, broken where no pitch was heard.
  std::vector<LanePath> sungPaths() const;
  std::vector<PlacedLine> lines() const;
  double nowX() const { return width_ * kNowShare; }

 private:
  double firstSeconds() const { return position_ - kSpanSeconds * kNowShare; }

  ExpectedPiece expected_;
  std::vector<SwaraLine> lines_;
  std::vector<ContourPoint> sung_;
  double lowCents_ = -300.0;
  double highCents_ = 1500.0;
  double position_ = 0.0;
  double width_ = 1.0;
  double height_ = 1.0;
};

}  // namespace swarodi
