// From pressing Play on a 28,000-character text to block 0 queued on the device: the whole text
// compiled, the first block rendered, the device opened, through the engine the window uses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench/LongNotationText.h"
#include "common/Prompts.h"
#include "program/platform/DeviceSoundEngine.h"
#include "sound/PlayHost.h"
#include "sound/platform/NullMidiOut.h"
#include "sound/platform/NullWaveOut.h"

namespace swarodi {
namespace {

// The null device, remembering when the first block was handed over.
class FirstWriteClock : public NullWaveOut {
 public:
  using NullWaveOut::NullWaveOut;
  int write(WaveHeader& header) override {
    if (!firstWrite) firstWrite = std::chrono::steady_clock::now();
    return NullWaveOut::write(header);
  }
  std::optional<std::chrono::steady_clock::time_point> firstWrite;
};

// Stops the play at its first yield after block 0 is queued; the compile's yields pass.
class StopOnceQueued : public EventPump {
 public:
  void yield() override {
    if (clock != nullptr && clock->firstWrite && stop) stop();
  }
  FirstWriteClock* clock = nullptr;
  std::function<void()> stop;
};

void BM_PlayToBlockZeroQueued(benchmark::State& state) {
  ProgramState program;
  chooseInstrument(program.settings, 3);
  chooseSruthi(program.settings, 4);
  program.settings.sruthiVolume = 5;
  HeadlessPlayHost window;
  window.editor = longNotationText();
  RecordingPrompts prompts;
  StopOnceQueued pump;
  AudioBackends backends;
  backends.log = std::make_unique<DeviceLog>();
  auto wave = std::make_unique<FirstWriteClock>(*backends.log);
  FirstWriteClock& clock = *wave;
  backends.wave = std::move(wave);
  backends.midi = std::make_unique<NullMidiOut>(*backends.log);
  DeviceSoundEngine playback(std::move(backends), {program, window, prompts, pump});
  if (playback.startUp() != 1) return state.SkipWithError("no sample buffers");
  PlayPreparation preparation(program.play, program.compiler, program.melam, program.frequencies, program.settings,
                              program.table, window, prompts, pump);
  preparation.startPlayback = [&] { playback.startPlayback(); };
  pump.clock = &clock;
  pump.stop = [&] { playback.stopClicked(); };
  for (auto _ : state) {
    window.editor = longNotationText();  // without the dashes the last Play wrote back
    program.play.compiledTextValid = false;
    clock.firstWrite.reset();
    const auto start = std::chrono::steady_clock::now();
    preparation.beginPlay();
    if (!clock.firstWrite) {
      const std::string shown = prompts.shown.empty() ? "block 0 was not queued" : prompts.shown.back().text;
      return state.SkipWithError(shown.c_str());
    }
    state.SetIterationTime(std::chrono::duration<double>(*clock.firstWrite - start).count());
  }
  state.counters["blocks"] = program.table.lastBlockIndex + 1;
}
BENCHMARK(BM_PlayToBlockZeroQueued)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace swarodi
