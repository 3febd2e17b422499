#pragma once
// What a take is held against: the notes a play of the text sounds with the settings of the
// moment, gathered from Save Wav's compile (count-in and instrument segments included) so the
// command line and the window score alike.
#include "program/ProgramState.h"
#include "sound/ExportCompile.h"
#include "sound/practice/ExpectedNotes.h"

namespace swarodi {

class ExpectedPieceCollector {
 public:
  explicit ExpectedPieceCollector(const ProgramState& program) : program_(program) {}
  // Handed to compileForExport: takes in the table just compiled.
  bool addTable();
  bool compiled() const { return segment_ > 0; }

  ExpectedPiece piece;

 private:
  const ProgramState& program_;
  double segmentStart_ = 0.0;
  int segment_ = 0;
};

// Nothing when the compile failed; it has told why.
std::optional<ExpectedPiece> expectedPieceOfPlay(const ProgramState& program, ExportCompile& compile);

}  // namespace swarodi
