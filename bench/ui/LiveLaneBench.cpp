// The live part of a sung take as the window runs it: every 5 ms the input is read and tracked
// and the new points placed on the piece's time; the lane is drawn at most every 16 ms. The share
// of a core is the processor time per second of sound; the lag is how long after its moment was
// heard each sung point is first drawn (the input device's own latency comes on top).
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/ui/BenchApplication.h"
#include "sound/WaveOut.h"
#include "sound/practice/TakeRecorder.h"
#include "sound/ui/PitchLane.h"

namespace swarodi {
namespace {

constexpr int32_t kRate = 44100;
// A timer's ticks are never exact: these drift through the tracker's 10 ms phases.
constexpr double kTick = 0.0051;
constexpr double kFrame = PitchLane::kFrameMs / 1000.0;

// A voice: notes a whole tone apart every half second, with vibrato and a little breath.
class VoiceInput : public WaveIn {
 public:
  int open(int32_t) override { return device_result::kOk; }
  int32_t sampleRate() const override { return kRate; }
  int close() override { return device_result::kOk; }
  size_t read(std::span<int16_t> out) override {
    const auto upTo = static_cast<size_t>(now * kRate);
    size_t n = 0;
    for (; given_ < upTo && n < out.size(); ++given_, ++n) {
      const double t = static_cast<double>(given_) / kRate;
      const double hz = 262.0 * std::pow(2.0, (static_cast<int>(t * 2) % 8) * 2 / 12.0) *
                        std::pow(2.0, 0.2 / 12.0 * std::sin(2 * M_PI * 5.5 * t));
      phase_ += 2 * M_PI * hz / kRate;
      noise_ = noise_ * 1103515245u + 12345u;
      out[n] = static_cast<int16_t>(9000.0 * std::sin(phase_) + static_cast<double>(noise_ >> 22) - 512.0);
    }
    return n;
  }
  double now = 0.0;

 private:
  size_t given_ = 0;
  double phase_ = 0.0;
  uint32_t noise_ = 1;
};

ExpectedPiece steps() {
  ExpectedPiece piece;
  piece.saHz = 262.0;
  for (int k = 0; k < 2000; ++k) {
    const double cents = (k % 8) * 200.0;
    piece.contour.push_back({k * 0.5, cents});
    piece.contour.push_back({k * 0.5 + 0.5, cents});
  }
  piece.lengthSeconds = 1000.0;
  return piece;
}

void liveTicks(benchmark::State& run, bool drawn) {
  ensureBenchApplication();
  VoiceInput input;
  TakeRecorder recorder(input);
  RecorderSettings settings;
  settings.saHz = 262.0;
  recorder.start(settings);
  PitchLane lane;
  lane.resize(900, 140);
  lane.setExpected(steps(), {{0.0, "sa"}, {204.0, "ri"}, {386.0, "ga"}, {498.0, "ma"}, {702.0, "pa"}, {1200.0, "Sa"}});
  QImage frame(lane.size(), QImage::Format_RGB32);
  size_t shown = 0, drawnUpTo = 0;
  double lastDrawn = -1.0;
  std::vector<double> lags;
  for (auto _ : run) {
    const auto began = std::chrono::steady_clock::now();
    input.now += kTick;
    recorder.poll([&] { return std::optional(input.now); });
    const std::vector<ContourPoint>& sung = recorder.sung();
    lane.addSung(std::span(sung).subspan(shown));
    shown = sung.size();
    lane.setPosition(input.now);
    if (drawn && input.now - lastDrawn >= kFrame) {
      lane.render(&frame);
      lastDrawn = input.now;
      const double work = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      for (; drawnUpTo < sung.size(); ++drawnUpTo) lags.push_back(input.now + work - sung[drawnUpTo].seconds);
    }
  }
  recorder.finish();
  run.counters["coreShare"] =
      benchmark::Counter(static_cast<double>(run.iterations()) * kTick, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::sort(lags.begin(), lags.end());
  if (!lags.empty()) {
    run.counters["lagMsMedian"] = 1000.0 * lags[lags.size() / 2];
    run.counters["lagMs95"] = 1000.0 * lags[lags.size() * 95 / 100];
    run.counters["lagMsMost"] = 1000.0 * lags.back();
  }
}
void BM_LiveLaneTick(benchmark::State& run) { liveTicks(run, true); }
BENCHMARK(BM_LiveLaneTick)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
// The same without the drawing: what the tracking alone costs.
void BM_LiveTrackingTick(benchmark::State& run) { liveTicks(run, false); }  // no lag: nothing is drawn
BENCHMARK(BM_LiveTrackingTick)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace swarodi
