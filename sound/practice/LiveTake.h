#pragma once
// One take sung along with a play: the notes it is held against, the input recorded while the
// piece plays, and the piece's place read from the device's moments. The window drives it:
// begin before the play, segmentCompiled at each of its compiles, follow on a timer while it
// sounds, end once it has returned.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sound/PlayTimeline.h"
#include "sound/practice/ExpectedNotes.h"
#include "sound/practice/PieceClock.h"
#include "sound/practice/TakeRecorder.h"

namespace swarodi {

class LiveTake {
 public:
  // Opens the input: nothing, or why it cannot listen, in words for a message. The table is the
  // one the play will sound unless it compiles again.
  std::optional<std::string> begin(const ExpectedPiece& piece, const BlockTable& table, std::unique_ptr<WaveIn> input,
                                   RecorderSettings settings);
  bool active() const { return recorder_ != nullptr; }
  void segmentCompiled(int segment, const BlockTable& table) { clock_.segmentCompiled(segment, table); }
  // Reads the input, then the moment the device sounds now; returns the place in the piece.
  std::optional<double> follow(const std::function<std::optional<BlockMoment>()>& soundingMoment);
  // The points sung so far, on the piece's time.
  const std::vector<ContourPoint>& sung() const;
  const ExpectedPiece& piece() const { return piece_; }
  // The notes where they were heard: moved by every change of the play's speed so far.
  ExpectedPiece heardPiece() const { return clock_.heardPiece(piece_); }
  size_t speedsHeard() const { return clock_.speedsHeard(); }
  // Stops listening; the take from the piece's first sample.
  RecordedTake end();

 private:
  ExpectedPiece piece_;
  PieceClock clock_;
  std::unique_ptr<WaveIn> input_;
  std::unique_ptr<TakeRecorder> recorder_;
};

}  // namespace swarodi
