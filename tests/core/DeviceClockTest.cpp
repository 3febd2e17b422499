// What is heard now: the device clock of each backend, the blocks queued against it, and the
// note and aksharam read back from it during real plays on the null and file devices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ClockReadingPump.h"
#include "CompileFixture.h"
#include "TablePhrases.h"
#include "program/platform/DeviceSoundEngine.h"
#include "sound/BlockTempo.h"
#include "sound/PlaySettings.h"
#include "sound/SoundingPlace.h"
#include "sound/platform/NullWaveOut.h"
#include "sound/platform/SampleStream.h"
#include "sound/synth/PhraseScript.h"

namespace swarodi {
namespace {

void point(WaveHeader& header, const std::vector<int16_t>& samples) {
  header.data = samples.data();
  header.bufferLength = static_cast<uint32_t>(2 * samples.size());
  header.flags = 0;
}

TEST(DeviceClock, StreamCountsRealSamplesHandedOut) {
  SampleStream stream(0);
  const std::vector<int16_t> samples(1000, 7);
  WaveHeader header;
  point(header, samples);
  stream.write(header);
  std::vector<int16_t> out(600);
  stream.pull(out.data(), 600);
  EXPECT_EQ(stream.handedOut(), 600);
  stream.pause();
  stream.pull(out.data(), 600);
  EXPECT_EQ(stream.handedOut(), 600);  // paused: silence is not counted
  stream.restart();
  stream.pull(out.data(), 600);
  EXPECT_EQ(stream.handedOut(), 1000);  // only the 400 real ones of that pull
  stream.clear();
  EXPECT_EQ(stream.handedOut(), 0);
}

TEST(DeviceClock, NullDeviceHearsWhatItCompletesSinceOpen) {
  DeviceLog log;
  NullWaveOut wave(log, {.completeAtOnce = false});
  const std::vector<int16_t> samples(500, 1);
  WaveHeader header;
  point(header, samples);
  wave.open();
  wave.write(header);
  EXPECT_EQ(wave.playedSamples(), 0);
  wave.complete();
  EXPECT_EQ(wave.playedSamples(), 500);
  wave.close();
  wave.open();
  EXPECT_EQ(wave.playedSamples(), 0);
}

TEST(DeviceClock, TimelineFindsTheBlockCycleAndBeatsHeard) {
  PlayTimeline timeline;
  timeline.restart(SampleClock{});
  EXPECT_FALSE(timeline.at(0));
  timeline.queued({0, 100, true, false});
  timeline.queued({1, 50, false, true});
  timeline.queued({2, 80, true, true});  // a "$" that begins the cycle again
  timeline.queued({0, 100, true, false});  // the loop's repeat
  const struct {
    int64_t played;
    BlockMoment expected;
  } cases[] = {{0, {0, 0, 0, 0, {}}},      {99, {0, 99, 99, 0, {}}},   {100, {1, 0, 100, 1, {}}},
               {149, {1, 49, 149, 1, {}}}, {150, {2, 0, 0, 2, {}}},    {229, {2, 79, 79, 2, {}}},
               {230, {0, 0, 0, 2, {}}},    {329, {0, 99, 99, 2, {}}}};
  for (const auto& c : cases) {
    const std::optional<BlockMoment> at = timeline.at(c.played);
    ASSERT_TRUE(at) << c.played;
    EXPECT_EQ(at->block, c.expected.block) << c.played;
    EXPECT_EQ(at->samplesIntoBlock, c.expected.samplesIntoBlock) << c.played;
    EXPECT_EQ(at->samplesIntoCycle, c.expected.samplesIntoCycle) << c.played;
    EXPECT_EQ(at->beatMarksHeard, c.expected.beatMarksHeard) << c.played;
  }
  EXPECT_FALSE(timeline.at(330));  // past what was queued
  timeline.restart(SampleClock{});
  EXPECT_FALSE(timeline.at(50));
}

TEST(DeviceClock, AksharamFromTheCycleClock) {
  const auto autoAt = [](int64_t samples, float step, int cycle) {
    return autoThaalamPosition({0, 0, samples, 0, {}}, step, cycle);
  };
  // Cell c begins at sample ceil(c * step), where the beats themselves fall.
  const struct {
    int64_t samples;
    float step;
    int cycle;
    ThaalamPosition expected;
  } cases[] = {{0, 100, 8, {0, 1}},     {99, 100, 8, {0, 1}},     {100, 100, 8, {1, 1}},
               {799, 100, 8, {7, 1}},   {800, 100, 8, {0, 2}},    {100, 100.5f, 8, {0, 1}},
               {101, 100.5f, 8, {1, 1}}, {2412, 100.5f, 8, {0, 4}}, {50, 100, 0, {}},
               {50, 10, 8, {}},  // too short for beats: none sound, none is lit
               {-5, 100, 8, {}}};
  for (const auto& c : cases)
    EXPECT_EQ(autoAt(c.samples, c.step, c.cycle), c.expected) << c.samples << " " << c.step;

  EXPECT_EQ(manualThaalamPosition({0, 0, 0, 0, {}}, 8), ThaalamPosition{});
  EXPECT_EQ(manualThaalamPosition({0, 0, 0, 1, {}}, 8), (ThaalamPosition{0, 1}));
  EXPECT_EQ(manualThaalamPosition({0, 0, 0, 9, {}}, 8), (ThaalamPosition{0, 2}));
  EXPECT_EQ(manualThaalamPosition({0, 0, 0, 3, {}}, 0), ThaalamPosition{});
}

using test::ClockReadingPump;

// Where each note of the table is heard to begin, in samples from the start of the piece: the
// onsets the synthesizer's own phrase scripts give its voices (a plain glide's pluck or tongue
// falls where the glide begins). The texts here have no gamakams, so every note has an onset.
struct NoteStart {
  int64_t sample;
  NoteTextSpan text;
};
std::vector<NoteStart> noteStarts(const BlockTable& table, const SampleClock& clock) {
  std::vector<NoteStart> starts;
  for (const test::TablePhrase& phrase : test::tablePhrases(table)) {
    PhraseScript script;
    buildPhraseScript(phrase.notes, phrase.startUnits, clock.rate(), script);
    EXPECT_EQ(script.onsets.size(), phrase.notes.size());
    for (size_t k = 0; k < std::min(script.onsets.size(), phrase.notes.size()); ++k)
      starts.push_back({clock.samplesAtUnits(phrase.startUnits) + script.onsets[k].at, phrase.texts[k]});
  }
  return starts;
}

struct HeardPlay {
  std::vector<ClockReadingPump::Reading> readings;
  std::vector<NoteStart> starts;
};

// Plays the text at the clock's rate on the backend ("null" or "file"), reading the device clock
// at every yield of the driver.
HeardPlay playAndRead(test::CompileFixture& fixture, const std::string& text, const std::string& backend,
                      const SampleClock& clock) {
  const std::filesystem::path heard =
      std::filesystem::temp_directory_path() / ("swarodi-clock-" + std::to_string(getpid()) + ".wav");
  fixture.program.settings.sampleRate = clock.rate();
  EXPECT_EQ(fixture.play(text), 0);
  std::string error;
  std::optional<AudioBackends> backends = makeAudioBackends(backend == "file" ? "file:" + heard.string() : "null", error);
  EXPECT_TRUE(backends) << error;
  if (!backends) return {};
  ClockReadingPump pump;
  if (backend == "null") {
    pump.nullWave = static_cast<NullWaveOut*>(backends->wave.get());
    pump.nullWave->config.completeAtOnce = false;
  }
  DeviceSoundEngine engine(std::move(*backends), {fixture.program, fixture.host, fixture.prompts, pump});
  pump.engine = &engine;
  EXPECT_EQ(engine.startUp(), 1);
  engine.startPlayback();
  engine.shutDown();
  std::filesystem::remove(heard);
  return {pump.readings, noteStarts(fixture.program.table, clock)};
}

class DeviceClockPlay : public ::testing::TestWithParam<std::tuple<std::string, int32_t>> {};

TEST_P(DeviceClockPlay, NoteAndAksharamFollowTheSamplesHeard) {
  const std::string backend = std::get<0>(GetParam());
  const SampleClock clock(std::get<1>(GetParam()));
  const int32_t cell = 1000 * clock.standardMultiple();
  test::CompileFixture fixture(3, 4);
  fixture.host.tempoBox = "8";
  PlaySettings& settings = fixture.program.settings;
  settings.thaalamMode = ThaalamMode::Auto;
  settings.aksharamSeconds = 1000.0 / SampleClock::kStandardRate;
  const HeardPlay play = playAndRead(fixture, "sa ri ga ma | pa da ni Sa | Sa ni da pa", backend, clock);
  const std::vector<NoteStart>& starts = play.starts;
  ASSERT_EQ(starts.size(), 12u);
  std::set<int32_t> notesSeen;
  for (const ClockReadingPump::Reading& r : play.readings) {
    if (!r.moment) continue;
    const ThaalamPosition at = autoThaalamPosition(*r.moment, samplesPerAksharam(settings), 8);
    EXPECT_EQ(at, (ThaalamPosition{static_cast<int>(r.played / cell % 8), static_cast<int>(r.played / (8 * cell) + 1)}))
        << "at sample " << r.played;
    // The piece's ending after its last block marks no note.
    if (r.moment->block > fixture.program.table.lastBlockIndex) {
      EXPECT_FALSE(soundingNoteSelection(fixture.program.table, *r.moment, 0, 0));
      continue;
    }
    // Within a sample of a note's start inside a block either note may be reported (a block
    // begins between two samples); a block's first sample is exact.
    if (r.moment->samplesIntoBlock != 0 &&
        std::any_of(starts.begin(), starts.end(), [&](const NoteStart& s) { return std::abs(s.sample - r.played) <= 1; }))
      continue;
    const auto next = std::find_if(starts.begin(), starts.end(), [&](const NoteStart& s) { return s.sample > r.played; });
    ASSERT_NE(next, starts.begin());
    const NoteTextSpan expected = std::prev(next)->text;
    const std::optional<EditorSelection> note = soundingNoteSelection(fixture.program.table, *r.moment, 0, 0);
    ASSERT_TRUE(note) << r.played;
    EXPECT_EQ(note->start, expected.start - 1) << "at sample " << r.played;
    notesSeen.insert(expected.start);
  }
  // The null device is heard a block at a time, the file device as it is paced.
  EXPECT_GE(notesSeen.size(), backend == "null" ? 3u : 8u);
}

// The note box moves when the next note is heard: each change of the sounding note, read from the
// file device's clock as the window reads it, against the onset nearest to it.
class NoteBoxTiming : public ::testing::TestWithParam<int32_t> {};

TEST_P(NoteBoxTiming, TheBoxMovesWithEveryOnsetHeard) {
  const SampleClock clock(GetParam());
  const struct {
    const char* text;
    const char* tempo;
  } texts[] = {{"sa ri ga ma | pa da ni Sa", "20"},
               {"sa , ri ga ; ma | pa pa da , ni Sa", "20"},
               {"sa ri ga ma pa da ni Sa Sa ni da pa ma ga ri sa", "12"},
               {"sa sa ri ri | ga ga ma ma", "16"}};
  std::vector<double> offsetsMs;
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    test::CompileFixture fixture(3, 4);
    fixture.host.tempoBox = t.tempo;
    const HeardPlay play = playAndRead(fixture, t.text, "file", clock);
    std::vector<int64_t> changes;
    std::optional<int> shown;
    for (const ClockReadingPump::Reading& r : play.readings) {
      if (!r.moment || r.moment->block > fixture.program.table.lastBlockIndex) continue;
      const std::optional<EditorSelection> note = soundingNoteSelection(fixture.program.table, *r.moment, 0, 0);
      if (!note) continue;
      if (shown && *shown != note->start) changes.push_back(r.played);
      shown = note->start;
    }
    ASSERT_EQ(changes.size() + 1, play.starts.size());
    for (size_t k = 0; k < changes.size(); ++k) {
      const double ms = clock.msForSamples(changes[k] - play.starts[k + 1].sample);
      EXPECT_LE(std::abs(ms), 25.0) << "change " << k + 1;
      offsetsMs.push_back(std::abs(ms));
    }
  }
  ASSERT_FALSE(offsetsMs.empty());
  std::nth_element(offsetsMs.begin(), offsetsMs.begin() + offsetsMs.size() / 2, offsetsMs.end());
  EXPECT_LE(offsetsMs[offsetsMs.size() / 2], 10.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, NoteBoxTiming, ::testing::ValuesIn(SampleClock::kSupportedRates));

INSTANTIATE_TEST_SUITE_P(BackendsAndRates, DeviceClockPlay,
                         ::testing::Combine(::testing::Values(std::string("null"), std::string("file")),
                                            ::testing::ValuesIn(SampleClock::kSupportedRates)));

}  // namespace
}  // namespace swarodi
