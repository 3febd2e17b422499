#pragma once
// A playback driver on null devices, with a table built block by block, a renderer that fills
// block k with the value k + 1 and records each call, and a pump that finishes the queued buffer
// at every yield (unless paused) and can act at the Nth yield.
#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sound/BlockTempo.h"
#include "sound/PauseAndStop.h"
#include "sound/PlayHost.h"
#include "sound/PlaybackDriver.h"
#include "sound/platform/NullMidiOut.h"
#include "sound/platform/NullWaveOut.h"

namespace swarodi::testing {

struct TestBlock {
  int32_t mark = 0;  // 0, 146 or 147
  int32_t samples = 100;
};

struct RenderCall {
  int block;
  bool intoA;
  int32_t restartFlag;
  int16_t beatCount;
  int32_t sruthiLevel;
  int32_t firstWord;  // the word the synthesizer sees first: never a mark
  float samplesPerAksharam;
};

class FakeRenderer : public BlockRenderer {
 public:
  FakeRenderer(const BlockTable& table, const SampleBuffers& buffers, const PlaySettings& settings)
      : table_(table), buffers_(buffers), settings_(settings) {}

  int32_t prepare(const char* toneTableFile, const char* sruthiFile, int32_t) override {
    prepared.emplace_back(toneTableFile, sruthiFile);
    return prepareResult;
  }

  int32_t render(std::span<const int32_t> words, int16_t* output, int32_t, int32_t sruthiLevel,
                 int32_t restartFlag) override {
    const auto at = static_cast<int>(words.data() - table_.words.data());
    int block = 0;  // the block whose words hold `at`; lastBlockIndex + 1 for the end words
    while (block <= table_.lastBlockIndex && table_.blockStart[block + 1] <= at) ++block;
    calls.push_back({block, output == buffers_.renderBufferA, restartFlag, settings_.beatCount, sruthiLevel,
                     words.empty() ? 0 : words[0], swarodi::samplesPerAksharam(settings_)});
    if (throwOnRender) throw std::bad_alloc();
    if (const auto forced = results.find(block); forced != results.end()) return forced->second;
    if (block > table_.lastBlockIndex) return -1;
    std::fill(output, output + samples[block], static_cast<int16_t>(block + 1));
    return samples[block];
  }

  // These plays render whole blocks.
  int32_t renderPiece(std::span<const int32_t>, int16_t*, int32_t, int32_t, int32_t, int64_t) override { return -1; }

  int32_t renderTail(int16_t* output, int32_t) override {
    ++tailCalls;
    std::fill(output, output + tailSamples, kTailSample);
    return tailSamples;
  }

  static constexpr int16_t kTailSample = 99;
  std::vector<int32_t> samples;
  int32_t tailSamples = 0;  // none unless a test asks for one
  int tailCalls = 0;
  std::map<int, int32_t> results;  // block -> forced result
  bool throwOnRender = false;
  int32_t prepareResult = 0;
  std::vector<std::pair<std::string, std::string>> prepared;
  std::vector<RenderCall> calls;

 private:
  const BlockTable& table_;
  const SampleBuffers& buffers_;
  const PlaySettings& settings_;
};

// A window host that keeps every selection it was asked for.
class RecordingWindow : public HeadlessPlayHost {
 public:
  void selectEditorText(int editorPos, int length) override {
    HeadlessPlayHost::selectEditorText(editorPos, length);
    selections.emplace_back(editorPos, length);
  }
  std::vector<std::pair<int, int>> selections;
};

struct PassState {
  int16_t bufferFillState;
  int16_t playingBuffer;
  bool operator==(const PassState&) const = default;
};

class TestPump : public EventPump {
 public:
  explicit TestPump(NullWaveOut& wave, const PlaybackDriver*& driver) : wave_(wave), driver_(driver) {}
  void yield() override {
    ++yields;
    states.push_back({driver_->bufferFillState, driver_->playingBuffer});
    if (auto found = actions.find(yields); found != actions.end()) found->second();
    if (!wave_.paused) wave_.complete();
  }
  int yields = 0;
  std::vector<PassState> states;
  std::map<int, std::function<void()>> actions;  // yield number (1-based) -> what happens there

 private:
  NullWaveOut& wave_;
  const PlaybackDriver*& driver_;
};

struct PlaybackHarness {
  explicit PlaybackHarness(NullWaveOutConfig config = {.completeAtOnce = false}) : wave(log, config) {
    buffers.allocateBuffers();
    driverView = &driver;
    driver.fileLength = [this](const std::string& name) { return missingFiles.count(name) ? 0 : 1000; };
    driver.droneUsable = [this](const std::string& name) { return !damagedFiles.count(name); };
    settings.sruthiVolume = 3;
  }

  // Blocks as the compile pass lays them out: [mark] 150 units 149 ... 149 139 139.
  void build(const std::vector<TestBlock>& blocks) {
    int fill = 0;
    for (size_t k = 0; k < blocks.size(); ++k) {
      table.blockStart[k] = static_cast<int16_t>(fill);
      table.blockTextStart[k] = static_cast<int16_t>(1 + 10 * k);
      if (blocks[k].mark != 0) table.words[fill++] = blocks[k].mark;
      table.words[fill++] = word::kRest;
      table.words[fill++] = 16;
      table.words[fill++] = word::kBlockEnd;
      renderer.samples.push_back(blocks[k].samples);
    }
    table.blockTableFill = static_cast<int16_t>(fill - 1);
    table.lastBlockIndex = static_cast<int16_t>(blocks.size() - 1);
    table.words[fill] = word::kTableEnd;
    table.words[fill + 1] = word::kTableEnd;
    table.blockStart[blocks.size()] = static_cast<int16_t>(fill);
    table.blockTextStart[blocks.size()] = static_cast<int16_t>(1 + 10 * blocks.size());
    play.playText = std::string(10 * blocks.size(), 's');
    play.segmentCount = 1;
    window.editor = play.playText;
  }

  int16_t run(int mode = 2) {
    int32_t level = settings.sruthiVolume;
    std::string sruthiFile = "sr3e.wav";
    return driver.runPlayback(table.lastBlockIndex, settings.instrumentCode, level, mode, sruthiFile);
  }

  // The queued samples as runs: (block + 1, length) in the order they were queued.
  std::vector<std::pair<int, int>> queuedRuns() const {
    std::vector<std::pair<int, int>> runs;
    for (const int16_t sample : wave.queuedSamples) {
      if (runs.empty() || runs.back().first != sample)
        runs.emplace_back(sample, 1);
      else
        ++runs.back().second;
    }
    return runs;
  }

  std::vector<std::string> callsFrom(size_t first) const {
    return {log.calls.begin() + static_cast<long>(std::min(first, log.calls.size())), log.calls.end()};
  }

  PlaySettings settings;
  BlockTable table;
  CompilerState compiler;
  PlayPreparationState play;
  DeviceLog log;
  NullWaveOut wave;
  NullMidiOut midi{log};
  RecordingPrompts prompts;
  SoundDevice device{wave, midi, play.playStopFlag, prompts};
  SampleBuffers buffers;
  FakeRenderer renderer{table, buffers, settings};
  RecordingWindow window;
  const PlaybackDriver* driverView = nullptr;
  TestPump pump{wave, driverView};
  PlaybackDriver driver{{settings, table, compiler, play, device, renderer, buffers, window, prompts, pump}};
  PauseAndStop control{device, driver, play, compiler, window};
  std::set<std::string> missingFiles;
  std::set<std::string> damagedFiles;
};

}  // namespace swarodi::testing
