// The loopback calibration on a simulated pair of devices whose input hears the output a known
// time later than the two report, with a little noise: the measure is that time, and an input
// that hears nothing gives no measure but a reason.
#include <gtest/gtest.h>

#include <random>

#include "documents/SoundInputDelay.h"
#include "sound/practice/LoopbackCalibration.h"

namespace swarodi {
namespace {

// Simulated time, moved on by the calibration's waits.
struct Clock {
  double now = 0.0;
};

class LoopOutput : public WaveOut {
 public:
  explicit LoopOutput(Clock& clock) : clock_(clock) {}
  int deviceCount() override { return 1; }
  int queryFormat(int, int) override { return 0; }
  int getVolume(int, uint32_t&) override { return 0; }
  int setVolume(int, uint32_t) override { return 0; }
  int open() override { return device_result::kOk; }
  int prepareHeader(WaveHeader&) override { return 0; }
  int write(WaveHeader& header) override {
    header_ = &header;
    startedAt_ = clock_.now + 0.05;  // the device's own lead
    return 0;
  }
  int unprepareHeader(WaveHeader&) override { return 0; }
  int pause() override { return 0; }
  int restart() override { return 0; }
  int reset() override { return 0; }
  int close() override { return 0; }
  int64_t playedSamples() override {
    if (header_ == nullptr || clock_.now < startedAt_) return 0;
    const int64_t played = std::min<int64_t>(length(), static_cast<int64_t>((clock_.now - startedAt_) * sampleRate()));
    if (played == length()) header_->flags.store(WaveHeader::kDone);
    return played;
  }
  // What was heard from the speaker at a moment.
  int16_t soundAt(double seconds) const {
    if (header_ == nullptr || seconds < startedAt_) return 0;
    const auto i = static_cast<int64_t>((seconds - startedAt_) * sampleRate());
    return i < length() ? header_->data[i] : 0;
  }

 private:
  int64_t length() const { return header_->bufferLength / 2; }
  Clock& clock_;
  WaveHeader* header_ = nullptr;
  double startedAt_ = 0.0;
};

class LoopInput : public WaveIn {
 public:
  LoopInput(Clock& clock, const LoopOutput* speaker, double unreported) : clock_(clock), speaker_(speaker), unreported_(unreported) {}
  int open(int32_t rate) override {
    rate_ = rate;
    openedAt_ = clock_.now;
    return device_result::kOk;
  }
  int32_t sampleRate() const override { return rate_; }
  double latencySeconds() const override { return kReported; }
  int close() override { return 0; }
  size_t read(std::span<int16_t> out) override {
    // Heard the reported latency and the unreported delay ago, in bursts of 512.
    const double capturedUpTo = clock_.now - kReported;
    const auto upTo = static_cast<size_t>(std::max(0.0, (capturedUpTo - openedAt_) * rate_)) / 512 * 512;
    size_t n = 0;
    for (; given_ < upTo && n < out.size(); ++given_, ++n) {
      const double at = openedAt_ + static_cast<double>(given_) / rate_;
      const int16_t heard = speaker_ != nullptr ? speaker_->soundAt(at - unreported_) : 0;
      out[n] = static_cast<int16_t>(heard / 4 + noise_(random_));
    }
    return n;
  }
  static constexpr double kReported = 0.02;

 private:
  Clock& clock_;
  const LoopOutput* speaker_;
  double unreported_;
  int32_t rate_ = 0;
  double openedAt_ = 0.0;
  size_t given_ = 0;
  std::mt19937 random_{7};
  std::uniform_int_distribution<int> noise_{-60, 60};
};

TEST(LoopbackCalibration, MeasuresWhatTheDevicesLeaveOutOfTheirLatency) {
  for (const double unreported : {0.0, 0.035, 0.120, 0.400, -0.010}) {
    SCOPED_TRACE(unreported);
    Clock clock;
    LoopOutput output(clock);
    LoopInput input(clock, &output, unreported);
    const LoopbackMeasure measure = measureLoopback(output, input, [&] { clock.now += 0.01; });
    ASSERT_TRUE(measure.extraDelaySeconds) << measure.problem;
    EXPECT_NEAR(*measure.extraDelaySeconds, unreported, 0.002);
    EXPECT_EQ(measure.clicksHeard, measure.clicksPlayed);
  }
}

TEST(LoopbackCalibration, AnInputThatHearsNothingGivesNoMeasure) {
  Clock clock;
  LoopOutput output(clock);
  LoopInput deaf(clock, nullptr, 0.0);
  const LoopbackMeasure measure = measureLoopback(output, deaf, [&] { clock.now += 0.01; });
  EXPECT_FALSE(measure.extraDelaySeconds);
  EXPECT_EQ(measure.clicksHeard, 0);
  EXPECT_EQ(measure.problem, "the clicks did not come back clearly");
}

TEST(SoundInputDelay, OnlyAPlainNumberOfMillisecondsWithinTheLimitIsTaken) {
  struct Case {
    const char* stored;
    double seconds;
  };
  for (const Case c : {Case{"35", 0.035}, {"-18", -0.018}, {"", 0.0}, {"12ms", 0.0}, {"abc", 0.0}, {"5000", 0.0},
                       {"nan", 0.0}, {"1000", 1.0}}) {
    OptionsFile options;
    options.setValue(kSoundInputDelayKey, c.stored);
    EXPECT_DOUBLE_EQ(soundInputDelaySeconds(options), c.seconds) << c.stored;
  }
  EXPECT_EQ(soundInputDelaySeconds(OptionsFile{}), 0.0);
}

}  // namespace
}  // namespace swarodi
