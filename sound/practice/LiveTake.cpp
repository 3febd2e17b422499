#include "sound/practice/LiveTake.h"

#include "sound/WaveOut.h"

namespace swarodi {

std::optional<std::string> LiveTake::begin(const ExpectedPiece& piece, const BlockTable& table,
                                           std::unique_ptr<WaveIn> input, RecorderSettings settings) {
  if (active()) return "a take is already being recorded";
  piece_ = piece;
  clock_.segmentCompiled(0, table);
  input_ = std::move(input);
  recorder_ = std::make_unique<TakeRecorder>(*input_);
  settings.saHz = piece.saHz;
  if (recorder_->start(settings) != device_result::kOk) {
    std::string problem = recorder_->problem();
    recorder_.reset();
    input_.reset();
    return problem.empty() ? "the sound input cannot be opened" : problem;
  }
  return std::nullopt;
}

std::optional<double> LiveTake::follow(const std::function<std::optional<BlockMoment>()>& soundingMoment) {
  if (!active()) return std::nullopt;
  std::optional<double> place;
  recorder_->poll([&] {
    const std::optional<BlockMoment> moment = soundingMoment();
    place = moment ? clock_.secondsAt(*moment) : std::nullopt;
    return place;
  });
  return place;
}

const std::vector<ContourPoint>& LiveTake::sung() const {
  static const std::vector<ContourPoint> none;
  return recorder_ ? recorder_->sung() : none;
}

RecordedTake LiveTake::end() {
  if (!active()) return {};
  RecordedTake take = recorder_->finish();
  recorder_.reset();
  input_.reset();
  return take;
}

}  // namespace swarodi
