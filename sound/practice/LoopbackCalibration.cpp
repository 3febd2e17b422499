#include "sound/practice/LoopbackCalibration.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "sound/practice/TakeRecorder.h"

namespace swarodi {

namespace {
constexpr int32_t kRate = 44100;
constexpr int kClicks = 6;
constexpr double kLeadSeconds = 0.5;
constexpr double kClickSpacingSeconds = 0.8;
constexpr double kClickSeconds = 0.003;
constexpr double kClickHz = 2000.0;
// A click is looked for this far from where it was played, never as far as the one before.
constexpr double kLongestDelaySeconds = 0.5;
constexpr double kLongestLeadSeconds = 0.15;
// The clicks that came back must agree this closely for the measure to stand.
constexpr double kAgreementSeconds = 0.005;
constexpr int kFewestHeard = 4;
constexpr double kLongestWaitSeconds = 10.0;

std::vector<int16_t> clickTrack() {
  std::vector<int16_t> samples(static_cast<size_t>((kLeadSeconds + kClicks * kClickSpacingSeconds) * kRate), 0);
  for (int k = 0; k < kClicks; ++k) {
    const auto first = static_cast<size_t>((kLeadSeconds + k * kClickSpacingSeconds) * kRate);
    const auto length = static_cast<size_t>(kClickSeconds * kRate);
    for (size_t i = 0; i < length; ++i)
      samples[first + i] = static_cast<int16_t>(16000.0 * std::sin(2.0 * M_PI * kClickHz * static_cast<double>(i) / kRate));
  }
  return samples;
}

// Where a click begins in the take near `at`: the first sample that rises well above the
// quiet before it; nothing when no sound stands out there.
std::optional<double> clickNear(const std::vector<int16_t>& take, double at) {
  const auto from = static_cast<size_t>(std::max(0.0, (at - kLongestLeadSeconds) * kRate));
  const size_t to = std::min(take.size(), static_cast<size_t>((at + kLongestDelaySeconds) * kRate));
  if (from >= to) return std::nullopt;
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(take[i])));
  double quiet = 0.0;
  for (size_t i = from; i < to; ++i) quiet += std::abs(static_cast<double>(take[i]));
  quiet /= static_cast<double>(to - from);
  if (peak < 500 || peak < 8.0 * quiet) return std::nullopt;
  for (size_t i = from; i < to; ++i)
    if (std::abs(static_cast<int>(take[i])) >= peak / 3) return static_cast<double>(i) / kRate;
  return std::nullopt;
}
}  // namespace

LoopbackMeasure measureLoopback(WaveOut& output, WaveIn& input, const std::function<void()>& wait) {
  LoopbackMeasure measure;
  measure.clicksPlayed = kClicks;
  output.setSampleRate(kRate);
  if (output.open() != device_result::kOk) {
    measure.problem = "the sound output cannot be opened";
    return measure;
  }
  TakeRecorder recorder(input);
  RecorderSettings settings;
  settings.sampleRate = kRate;
  if (recorder.start(settings) != device_result::kOk) {
    output.close();
    measure.problem = recorder.problem().empty() ? "the sound input cannot be opened" : recorder.problem();
    return measure;
  }
  const std::vector<int16_t> clicks = clickTrack();
  WaveHeader header;
  header.data = clicks.data();
  header.bufferLength = static_cast<uint32_t>(2 * clicks.size());
  output.prepareHeader(header);
  output.write(header);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestWaitSeconds);
  const double length = static_cast<double>(clicks.size()) / kRate;
  double heardUpTo = 0.0;
  // The last click's echo is heard a while after the output's clock has stopped.
  while (heardUpTo < length && std::chrono::steady_clock::now() < deadline) {
    recorder.poll([&]() -> std::optional<double> {
      const int64_t played = output.playedSamples();
      if (played <= 0 || header.done()) return std::nullopt;
      heardUpTo = static_cast<double>(played) / output.sampleRate();
      return heardUpTo;
    });
    if (header.done()) heardUpTo = length;
    wait();
  }
  for (int settle = 0; settle < 40; ++settle) wait();
  const RecordedTake take = recorder.finish(kLongestDelaySeconds + 0.1);
  output.unprepareHeader(header);
  output.close();

  std::vector<double> delays;
  for (int k = 0; k < kClicks; ++k) {
    const double at = kLeadSeconds + k * kClickSpacingSeconds;
    if (const auto heard = clickNear(take.samples, at)) delays.push_back(*heard - at);
  }
  measure.clicksHeard = static_cast<int>(delays.size());
  std::sort(delays.begin(), delays.end());
  const bool agree = delays.size() >= kFewestHeard && delays[delays.size() - 2] - delays[1] <= kAgreementSeconds;
  if (!agree) {
    measure.problem = "the clicks did not come back clearly";
    return measure;
  }
  measure.extraDelaySeconds = delays[delays.size() / 2];
  return measure;
}

}  // namespace swarodi
