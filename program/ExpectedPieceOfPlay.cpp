#include "program/ExpectedPieceOfPlay.h"

namespace swarodi {

bool ExpectedPieceCollector::addTable() {
  const PlaySettings& settings = program_.settings;
  if (piece.saHz <= 0.0) piece.saHz = compiledSaHz(settings.sruthiPitch, settings.pitchReference);
  const int32_t offset =
      segment_ == 0 ? 0 : program_.play.segments.segmentTextStarts[static_cast<size_t>(segment_)];
  segmentStart_ = appendTable(piece, program_.table, settings.sampleRate, segmentStart_, offset);
  ++segment_;
  return true;
}

std::optional<ExpectedPiece> expectedPieceOfPlay(const ProgramState& program, ExportCompile& compile) {
  ExpectedPieceCollector collector(program);
  compile.compileForExport([&collector] { return collector.addTable(); });
  compile.putControlsBack();
  if (!collector.compiled()) return std::nullopt;
  return std::move(collector.piece);
}

}  // namespace swarodi
