// The recorder places what the input heard on the piece's time: a simulated device pair whose
// input hands samples over late and in bursts, a piece clock that runs, pauses or leaves a gap
// between segments, and clicks whose places in the take must match the piece's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sound/WaveOut.h"
#include "sound/practice/TakeRecorder.h"

namespace swarodi {
namespace {

constexpr int32_t kRate = 44100;
constexpr double kPoll = 0.01;

using PieceClock = std::function<std::optional<double>(double wallSeconds)>;

// What a singer in time with the piece would make heard: the piece's sound at each moment it
// is heard, silence while it is not.
class SimulatedInput : public WaveIn {
 public:
  SimulatedInput(PieceClock clock, std::function<double(double)> sound, double trueDelay, double reportedDelay,
                 size_t burst)
      : clock_(std::move(clock)), sound_(std::move(sound)), trueDelay_(trueDelay), reported_(reportedDelay), burst_(burst) {}

  int open(int32_t) override { return device_result::kOk; }
  int32_t sampleRate() const override { return kRate; }
  double latencySeconds() const override { return reported_; }
  int close() override { return device_result::kOk; }
  size_t read(std::span<int16_t> out) override {
    // Readable: what was captured a delay ago, in whole bursts.
    const auto captured = static_cast<size_t>(std::max(0.0, (now - trueDelay_) * kRate)) / burst_ * burst_;
    size_t count = 0;
    for (; given_ < captured && count < out.size(); ++given_, ++count) {
      const auto piece = clock_(static_cast<double>(given_) / kRate);
      out[count] = piece ? static_cast<int16_t>(sound_(*piece)) : 0;
    }
    return count;
  }

  double now = 0.0;

 private:
  PieceClock clock_;
  std::function<double(double)> sound_;
  double trueDelay_, reported_;
  size_t burst_;
  size_t given_ = 0;
};

RecordedTake record(SimulatedInput& input, const PieceClock& clock, double wallEnd, RecorderSettings settings = {}) {
  TakeRecorder recorder(input);
  EXPECT_EQ(recorder.start(settings), device_result::kOk);
  for (double wall = 0.0; wall < wallEnd; wall += kPoll) {
    input.now = wall;
    recorder.poll([&] { return clock(wall); });
  }
  return recorder.finish();
}

// One-sample clicks at these piece times.
const std::vector<double> kClicks = {0.25, 0.7, 1.2, 2.4, 3.1};
double clicks(double pieceSeconds) {
  for (const double at : kClicks)
    if (std::llround(pieceSeconds * kRate) == std::llround(at * kRate)) return 20000.0;
  return 0.0;
}

std::vector<double> clickPlaces(const RecordedTake& take) {
  std::vector<double> places;
  for (size_t i = 0; i < take.samples.size(); ++i)
    if (take.samples[i] > 10000) places.push_back(static_cast<double>(i) / take.sampleRate);
  return places;
}

struct ClockCase {
  const char* name;
  PieceClock clock;
  double trueDelay;
  double reportedDelay;
  double calibrated;  // the loopback's measure of what the devices leave out
};

const ClockCase kClockCases[] = {
    {"Running", [](double w) -> std::optional<double> { return w < 0.3 ? std::nullopt : std::optional(w - 0.3); }, 0.03,
     0.03, 0.0},
    {"DelayMisreportedAndCalibrated",
     [](double w) -> std::optional<double> { return w < 0.3 ? std::nullopt : std::optional(w - 0.3); }, 0.07, 0.01, 0.06},
    {"PausedHalfASecond",
     [](double w) -> std::optional<double> {
       if (w < 0.3) return std::nullopt;
       if (w < 1.8) return w - 0.3;
       return w < 2.3 ? 1.5 : w - 0.8;
     },
     0.02, 0.02, 0.0},
    {"SegmentsWithAGap",
     [](double w) -> std::optional<double> {
       if (w < 0.3 || (w >= 1.8 && w < 2.2)) return std::nullopt;
       return w < 1.8 ? w - 0.3 : w - 0.7;
     },
     0.02, 0.02, 0.0},
};

TEST(TakeRecorder, PlacesEveryClickWhereThePieceHadIt) {
  for (const ClockCase& c : kClockCases) {
    SCOPED_TRACE(c.name);
    SimulatedInput input(c.clock, clicks, c.trueDelay, c.reportedDelay, 256);
    RecorderSettings settings;
    settings.extraDelaySeconds = c.calibrated;
    const RecordedTake take = record(input, c.clock, 4.5, settings);
    EXPECT_EQ(take.sampleRate, kRate);
    const std::vector<double> places = clickPlaces(take);
    ASSERT_EQ(places.size(), kClicks.size());
    for (size_t k = 0; k < kClicks.size(); ++k) EXPECT_NEAR(places[k], kClicks[k], 0.001) << "click " << k;
  }
}

TEST(TakeRecorder, SungContourArrivesOnThePiecesTimeInCentsFromSa) {
  // A tone a fifth above Sa from piece second 1 to 2, silence around it.
  const PieceClock clock = [](double w) -> std::optional<double> { return w < 0.2 ? std::nullopt : std::optional(w - 0.2); };
  const auto tone = [](double s) { return s >= 1.0 && s < 2.0 ? 8000.0 * std::sin(2 * M_PI * 330.0 * s) : 0.0; };
  SimulatedInput input(clock, tone, 0.02, 0.02, 256);
  TakeRecorder recorder(input);
  RecorderSettings settings;
  settings.saHz = 220.0;
  ASSERT_EQ(recorder.start(settings), device_result::kOk);
  size_t seenAtOneAndAHalf = 0;
  for (double wall = 0.0; wall < 2.5; wall += kPoll) {
    input.now = wall;
    recorder.poll([&] { return clock(wall); });
    if (std::abs(wall - 1.7) < kPoll / 2) seenAtOneAndAHalf = recorder.sung().size();
  }
  const std::vector<ContourPoint>& sung = recorder.sung();
  ASSERT_FALSE(sung.empty());
  // Live: what the device handed over 50 ms ago is already placed.
  ASSERT_GT(seenAtOneAndAHalf, 0u);
  EXPECT_GT(sung[seenAtOneAndAHalf - 1].seconds, 1.5 - 0.02 - 0.05);
  double firstVoiced = -1.0, lastVoiced = -1.0;
  for (const ContourPoint& p : sung) {
    if (std::isnan(p.cents)) continue;
    if (firstVoiced < 0) firstVoiced = p.seconds;
    lastVoiced = p.seconds;
    if (p.seconds > 1.1 && p.seconds < 1.9) {
      EXPECT_NEAR(p.cents, 701.96, 3.0) << p.seconds;
    }
  }
  EXPECT_NEAR(firstVoiced, 1.0, 0.03);
  EXPECT_NEAR(lastVoiced, 2.0, 0.03);
  for (size_t i = 1; i < sung.size(); ++i) ASSERT_GT(sung[i].seconds, sung[i - 1].seconds);
}

TEST(TakeRecorder, AnInputThatCannotOpenIsReportedAndNothingIsRecorded) {
  class Refusing : public WaveIn {
   public:
    int open(int32_t) override { return device_result::kNoDriver; }
    int32_t sampleRate() const override { return 0; }
    size_t read(std::span<int16_t>) override { return 0; }
    std::string problem() const override { return "no sound input device"; }
    int close() override { return device_result::kInvalidHandle; }
  } refusing;
  TakeRecorder recorder(refusing);
  EXPECT_EQ(recorder.start({}), device_result::kNoDriver);
  EXPECT_FALSE(recorder.recording());
  EXPECT_EQ(recorder.problem(), "no sound input device");
  recorder.poll([] { return 1.0; });
  EXPECT_TRUE(recorder.finish().samples.empty());
}

TEST(TakeRecorder, NoPieceHeardGivesAnEmptyTake) {
  const PieceClock never = [](double) -> std::optional<double> { return std::nullopt; };
  SimulatedInput input(never, clicks, 0.02, 0.02, 256);
  const RecordedTake take = record(input, never, 1.0);
  EXPECT_TRUE(take.samples.empty());
}

}  // namespace
}  // namespace swarodi
