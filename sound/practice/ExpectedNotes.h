#pragma once
// What a take is held against: every note of the compiled tables, placed in time as the render
// sounds them, with the pitch contour the synthesizer follows, in cents from Sa.
#include <cstdint>
#include <vector>

#include "notation/BlockTable.h"

namespace swarodi {

struct ContourPoint {
  double seconds;
  double cents;
};

struct ExpectedNote {
  int index = 0;
  int32_t editorStart = 0;  // 0-based in the editor's text
  int32_t textLength = 0;
  double onsetSeconds = 0.0;  // where it is first heard
  double steadyEndSeconds = 0.0;  // where it leaves its own pitch
  double endSeconds = 0.0;        // where the next one is heard, or it stops
  double cents = 0.0;             // its own pitch
  bool gamakam = false;           // the pitch moves within it: judged by its contour
  bool glidedInto = false;        // reached by the note before's glide: no pluck or breath of its own
  bool phraseStart = false;       // the first of a phrase: a new breath or pluck
};

struct ExpectedPiece {
  std::vector<ExpectedNote> notes;
  // Points along the pitch path; straight lines between points are within a few cents.
  std::vector<ContourPoint> contour;
  double lengthSeconds = 0.0;  // up to the end of the last block
  double saHz = 0.0;
};

// The Sa every cents value is measured from: the middle Sa as the compiler scales the table.
double compiledSaHz(int16_t sruthiPitch, int16_t pitchReference);

// Appends one compiled table that sounds from startSeconds; editorOffset turns its text
// positions into the editor's. Returns where its last block ends.
double appendTable(ExpectedPiece& piece, const BlockTable& table, int32_t sampleRate, double startSeconds,
                   int32_t editorOffset);

// The expected pitch at a moment, with a gap (NaN) where nothing is meant to sound.
double expectedCentsAt(const ExpectedPiece& piece, double seconds);
// Between two points of the contour the pitch moves in a straight line, unless they are a plain
// step: then the first is held up to the second, where the pitch jumps.
bool isPlainStep(const ContourPoint& from, const ContourPoint& to);

}  // namespace swarodi
