// The stages every render runs after the voices, each over a minute of sound at 44100: the echo's
// five taps, the limiter on a quiet mix and on one that keeps passing its threshold, the drone's
// mixing with its plucks made once, and the making of the plucks. "realtime" is seconds of sound
// per second of work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "sound/synth/EchoTaps.h"
#include "sound/synth/OutputLimiter.h"
#include "sound/synth/TamburaDrone.h"
#include "sound/synth/TamburaPlucks.h"

namespace swarodi {
namespace {

constexpr int32_t kRate = 44100;
constexpr int32_t kBlock = 400000;  // what the render hands the synthesizer at 44100
constexpr int64_t kMinute = int64_t{60} * kRate;

void countRealtime(benchmark::State& run, int64_t samples) {
  run.counters["realtime"] = benchmark::Counter(static_cast<double>(samples) / kRate, benchmark::Counter::kIsRate);
}

// A tone whose loudness swells past the limiter's threshold every two seconds, or stays below it.
std::vector<float> music(float loudest) {
  std::vector<float> samples(kBlock);
  for (int32_t i = 0; i < kBlock; ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] = static_cast<float>(loudest * std::sin(2.0 * 3.14159265 * 220.0 * t) *
                                    std::pow(std::sin(3.14159265 * t / 2.0), 8.0));
  }
  return samples;
}

void BM_EchoFiveTapsMinute44100(benchmark::State& run) {
  const std::vector<float> dry = music(20000.0f);
  std::vector<float> mix(kBlock);
  const int16_t delays[] = {3300, 3300, 3300, 3300, 3300};
  const float strengths[] = {0.25f, 0.16f, 0.10f, 0.05f, 0.03f};
  EchoTaps echo;
  int64_t samples = 0;
  for (auto _ : run) {
    for (int64_t at = 0; at < kMinute; at += kBlock) {
      echo.process(dry.data(), mix.data(), kBlock, 5, delays, strengths, 4);
      samples += kBlock;
    }
    benchmark::DoNotOptimize(mix.data());
  }
  countRealtime(run, samples);
}
BENCHMARK(BM_EchoFiveTapsMinute44100)->Unit(benchmark::kMillisecond);

void limitMinute(benchmark::State& run, float loudest) {
  const std::vector<float> mix = music(loudest);
  std::vector<int16_t> out(kBlock);
  OutputLimiter limiter(kRate);
  int64_t samples = 0;
  for (auto _ : run) {
    for (int64_t at = 0; at < kMinute; at += kBlock) {
      limiter.process(mix.data(), out.data(), kBlock);
      samples += kBlock;
    }
    benchmark::DoNotOptimize(out.data());
  }
  countRealtime(run, samples);
}

void BM_LimiterQuietMinute44100(benchmark::State& run) { limitMinute(run, 20000.0f); }
BENCHMARK(BM_LimiterQuietMinute44100)->Unit(benchmark::kMillisecond);

void BM_LimiterLoudMinute44100(benchmark::State& run) { limitMinute(run, 30000.0f); }
BENCHMARK(BM_LimiterLoudMinute44100)->Unit(benchmark::kMillisecond);

void BM_TamburaMixMinute44100(benchmark::State& run) {
  std::vector<float> mix(kBlock);
  TamburaDrone drone;
  drone.tune(TamburaTuning{261.65}, kRate);
  int64_t samples = 0;
  for (auto _ : run) {
    for (int64_t at = 0; at < kMinute; at += kBlock) {
      drone.mixInto(mix.data(), kBlock, 10);
      samples += kBlock;
    }
    benchmark::DoNotOptimize(mix.data());
  }
  countRealtime(run, samples);
}
BENCHMARK(BM_TamburaMixMinute44100)->Unit(benchmark::kMillisecond);

void BM_TamburaPlucksMake44100(benchmark::State& run) {
  for (auto _ : run) {
    TamburaPlucks plucks;
    plucks.make(TamburaTuning{261.65}, kRate, TamburaDrone::kCycleSeconds + 0.5);
    benchmark::DoNotOptimize(plucks.pluck(0, 0).data());
  }
}
BENCHMARK(BM_TamburaPlucksMake44100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swarodi
