// Play Along's setting: the melody is rendered and thrown away, so every block keeps its length
// and its drone, and nothing of the melody is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "CompileFixture.h"
#include "sound/BlockRenderer.h"
#include "sound/synth/ToneSynth.h"

namespace swarodi {
namespace {

struct Rendered {
  std::vector<int32_t> counts;  // each block's, then the tail's
  int loudest = 0;
};

Rendered renderPlay(const test::CompileFixture& f, bool muted, int32_t droneLevel) {
  PlaySettings settings = f.program.settings;
  settings.melodyMuted = muted;
  settings.beatCount = 0;  // no thaalam: as the driver silences the automatic beats
  SampleBuffers buffers;
  EXPECT_EQ(buffers.allocateBuffers(), 1);
  ToneSynth synth;
  ToneSynthRenderer renderer(synth, buffers, settings);
  const int32_t code = settings.instrumentCode;
  EXPECT_EQ(renderer.prepare(instrumentEntry(code).toneTableFile, sruthiEntry(settings.sruthiIndex).file, code), 0);
  Rendered out;
  const BlockTable& table = f.program.table;
  for (int k = 0; k <= table.lastBlockIndex; ++k) {
    size_t at = static_cast<size_t>(table.blockStart[k]);
    if (table.words[at] == word::kToggleMark || table.words[at] == word::kBeatMark) ++at;
    const int32_t n = renderer.render(std::span<const int32_t>(table.words).subspan(at), buffers.renderBufferA, code,
                                      droneLevel, k == 0);
    out.counts.push_back(n);
    for (int32_t i = 0; i < n; ++i) out.loudest = std::max(out.loudest, std::abs(int{buffers.renderBufferA[i]}));
  }
  const int32_t tail = renderer.renderTail(buffers.renderBufferA, droneLevel);
  out.counts.push_back(tail);
  for (int32_t i = 0; i < tail; ++i) out.loudest = std::max(out.loudest, std::abs(int{buffers.renderBufferA[i]}));
  return out;
}

TEST(PlayAlong, TheMelodyIsSilentWhileEveryBlockKeepsItsLengthAndTheDroneSounds) {
  test::CompileFixture f(3, 4);
  ASSERT_EQ(f.play("sa ri ga ma | pa da ni Sa -"), 0);
  const Rendered played = renderPlay(f, false, 0);
  const Rendered along = renderPlay(f, true, 0);
  EXPECT_GT(played.loudest, 3000);
  EXPECT_EQ(along.loudest, 0);
  // The tail is only as long as what still sounds: with the melody silent, its silence alone.
  ASSERT_EQ(along.counts.size(), played.counts.size());
  EXPECT_TRUE(std::equal(along.counts.begin(), along.counts.end() - 1, played.counts.begin()));
  EXPECT_GT(renderPlay(f, true, 5).loudest, 1000);  // the drone goes on
}

}  // namespace
}  // namespace swarodi
