// A change of speed while a play runs: where it lands, that every note is heard once and the
// note box follows, that the beats take up the new spacing, and that nothing clicks at the switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ClockReadingPump.h"
#include "CompileFixture.h"
#include "TablePhrases.h"
#include "notation/BlockTable.h"
#include "program/platform/DeviceSoundEngine.h"
#include "sound/BlockPieces.h"
#include "sound/PlaySpeed.h"
#include "sound/SoundingPlace.h"
#include "sound/WavExport.h"
#include "sound/synth/WavReader.h"

namespace swarodi {
namespace {

// The pitch heard at each written unit and the length of the words, as the synthesizer reads them.
struct PitchLine {
  std::vector<int32_t> pitch;  // one a unit; 0 in a rest
  int64_t units = 0;
};
PitchLine readLine(const std::vector<int32_t>& words) {
  BlockContent content;
  EXPECT_EQ(readBlock(words, content), 0);
  PitchLine line;
  for (const BlockEntry& entry : content.entries) {
    if (entry.rest) {
      line.pitch.insert(line.pitch.end(), entry.durationUnits, 0);
      continue;
    }
    for (size_t k = 0; k < entry.noteCount; ++k) {
      const BlockNote& n = content.notes[entry.firstNote + k];
      line.pitch.insert(line.pitch.end(), n.steadyUnits, n.pitchTenthsHz);
      const int32_t next = k + 1 < entry.noteCount ? content.notes[entry.firstNote + k + 1].pitchTenthsHz : n.pitchTenthsHz;
      for (int32_t g = 0; g < n.glideUnits; ++g) line.pitch.push_back(n.pitchTenthsHz + (next - n.pitchTenthsHz) * g / n.glideUnits);
    }
  }
  line.units = content.durationUnits;
  return line;
}

// A rest, a three-note phrase with a long glide, a single note.
const std::vector<int32_t> kBlock{150, 40, 153, 7, 2000, 60, 80, 2400, 30, 200, 3000, 50, 151, 7, 2200, 90, 149};

// Each phrase of the words: the written unit it begins at, then its notes' words.
std::vector<std::vector<int64_t>> phrasesOf(const std::vector<int32_t>& words, int64_t offset) {
  BlockContent content;
  EXPECT_EQ(readBlock(words, content), 0);
  std::vector<std::vector<int64_t>> phrases;
  int64_t t = offset;
  for (const BlockEntry& entry : content.entries) {
    if (!entry.rest) {
      phrases.push_back({t});
      for (size_t k = 0; k < entry.noteCount; ++k) {
        const BlockNote& n = content.notes[entry.firstNote + k];
        phrases.back().insert(phrases.back().end(), {n.pitchTenthsHz, n.steadyUnits, n.glideUnits});
      }
    }
    t += entry.durationUnits;
  }
  return phrases;
}

TEST(BlockPieces, PiecesLeavePhrasesWholeUnlessCutAndCutsLoseAndDoubleNothing) {
  BlockContent content;
  ASSERT_EQ(readBlock(kBlock, content), 0);
  const PitchLine whole = readLine(kBlock);
  ASSERT_EQ(whole.units, 550);
  std::vector<int32_t> words;
  ASSERT_TRUE(pieceWords(content, {0, 550}, {}, words));
  EXPECT_EQ(words, kBlock);
  for (int64_t cut = 0; cut <= whole.units; ++cut) {
    SCOPED_TRACE(cut);
    // Pieces alone: each phrase begins in the piece its first note falls in, at its own place.
    ASSERT_TRUE(pieceWords(content, {0, cut}, {}, words));
    auto phrases = phrasesOf(words, 0);
    ASSERT_TRUE(pieceWords(content, {cut, 550}, {}, words));
    const auto later = phrasesOf(words, cut);
    phrases.insert(phrases.end(), later.begin(), later.end());
    EXPECT_EQ(phrases, phrasesOf(kBlock, 0));
    // Cut there: the two pieces hold the pitch line between them, each exactly its stretch.
    ASSERT_TRUE(pieceWords(content, {0, cut, cut}, {}, words));
    PitchLine joined = readLine(words);
    EXPECT_EQ(joined.units, cut);
    ASSERT_TRUE(pieceWords(content, {cut, 550, PieceSpan{}.cutAt, true}, {}, words));
    const PitchLine second = readLine(words);
    EXPECT_EQ(second.units, 550 - cut);
    joined.pitch.insert(joined.pitch.end(), second.pitch.begin(), second.pitch.end());
    ASSERT_EQ(joined.pitch.size(), whole.pitch.size());
    for (size_t u = 0; u < whole.pitch.size(); ++u) ASSERT_NEAR(joined.pitch[u], whole.pitch[u], 1) << "unit " << u;
  }
  // Played at another speed, lengths count from the clock's origin, so pieces add up exactly.
  const struct {
    PieceSpan span;
    HeardClock clock;
    int64_t heard;
  } scaled[] = {{{0, 550}, {0, 1.5}, 825},
                {{0, 550}, {0, 100.0 / 95}, 579},
                {{300, 550, PieceSpan{}.cutAt, true}, {300, 0.5}, 125},
                {{300, 550, PieceSpan{}.cutAt, true}, {-17, 0.5}, 125}};
  for (const auto& c : scaled) {
    ASSERT_TRUE(pieceWords(content, c.span, c.clock, words));
    EXPECT_EQ(readLine(words).units, c.heard) << c.span.from << " " << c.clock.scale;
  }
}

TEST(BlockPieces, TheSoundingPhraseAndTheNextBoundary) {
  BlockContent content;
  ASSERT_EQ(readBlock(kBlock, content), 0);
  const struct {
    int64_t at, end;
  } sounding[] = {{0, 0}, {20, 20}, {40, 40}, {41, 460}, {459, 460}, {460, 460}, {500, 550}};
  for (const auto& c : sounding) EXPECT_EQ(phraseSoundingPast(content, c.at), c.end) << c.at;
  EXPECT_EQ(unitsToBoundary(0.0, 640), 0);
  EXPECT_EQ(unitsToBoundary(2.25, 640), 480);
  EXPECT_EQ(unitsToBoundary(2.9999999999, 640), 0);
  EXPECT_EQ(unitsToBoundary(3.0000000001, 640), 0);
}

TEST(PlaySpeed, TheBoxReadsAndShowsTheHeardTempo) {
  PlaySpeed speed;
  speed.request(300);
  EXPECT_EQ(speed.requested, PlaySpeed::kFastest);
  speed.request(10);
  EXPECT_EQ(speed.requested, PlaySpeed::kSlowest);
  speed.restart();
  speed.faster();
  EXPECT_EQ(speed.requested, 105);
  EXPECT_TRUE(speed.waiting());
  const struct {
    double written, typed;
    std::optional<int> percent;
  } cases[] = {{32, 32, 100}, {32, 16, 200}, {32, 40, 80}, {32, 8, 200}, {32, 99, 50}, {32, 0, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(speedForHundredths(c.written, c.typed), c.percent) << c.typed;
  EXPECT_EQ(tempoBoxText(heardHundredths(32, 80)), "40");
  EXPECT_EQ(tempoBoxText(heardHundredths(32, 105)), "30.5");
}

// A play on the file device, the speed asked for when `ask` first says so.
struct SpeedPlay {
  std::vector<int16_t> samples;
  std::vector<SpeedChange> changes;
  int64_t askedAt = -1;  // device samples heard when it was asked
  std::vector<test::ClockReadingPump::Reading> readings;
};

class SpeedPump : public test::ClockReadingPump {
 public:
  void heard(int64_t played) override {
    if (play.askedAt < 0 && ask(*engine)) {
      play.askedAt = played;
      speed->request(percent);
    }
  }
  PlaySpeed* speed = nullptr;
  int percent = 100;
  std::function<bool(DeviceSoundEngine&)> ask;
  SpeedPlay play;
};

SpeedPlay playWithSpeedChange(test::CompileFixture& fixture, const std::string& text, bool fast, int percent,
                              std::function<bool(DeviceSoundEngine&)> ask) {
  const std::filesystem::path heard =
      std::filesystem::temp_directory_path() / ("swarodi-speed-" + std::to_string(getpid()) + ".wav");
  EXPECT_EQ(fixture.play(text), 0);
  std::string error;
  std::optional<AudioBackends> backends = makeAudioBackends("file:" + heard.string() + (fast ? ",fast" : ""), error);
  EXPECT_TRUE(backends) << error;
  if (!backends) return {};
  SpeedPump pump;
  pump.speed = &fixture.program.play.speed;
  pump.percent = percent;
  pump.ask = std::move(ask);
  fixture.program.play.speed.restart();
  fixture.program.play.speed.adjustable = true;
  {
    DeviceSoundEngine engine(std::move(*backends), {fixture.program, fixture.host, fixture.prompts, pump});
    pump.engine = &engine;
    EXPECT_EQ(engine.startUp(), 1);
    engine.startPlayback();
    engine.shutDown();
  }
  std::ifstream in(heard, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(heard);
  const std::optional<WavSamples> wav = parseWav(bytes);
  EXPECT_TRUE(wav);
  pump.play.readings = pump.readings;
  pump.play.changes = fixture.program.play.speed.changes;
  if (wav) pump.play.samples = wav->samples;
  return pump.play;
}

// Tempo 10 at four notes an aksharam: an aksharam of 640 units, 4410 samples at 11025.
constexpr int64_t kAksharamUnits = 640;
constexpr int64_t kAksharamSamples = 4410;

struct SpeedCase {
  const char* text;
  int percent;
};
const SpeedCase kCases[] = {
    {"sa ri ga ma | pa da ni Sa | Sa ni da pa | ma ga ri sa | sa ri ga ma | pa da ni Sa", 150},
    {"sa ri | ga ma | pa da | ni Sa | Sa ni | da pa | ma ga | ri sa | sa ri | ga ma", 70},
    // Phrases across the boundaries, one cut where the change lands; holds.
    {"sa ri ga | ma pa da | ni Sa Sa | ni da pa | ma ga ri | sa ri ga | ma pa da | ni Sa Sa", 125},
    {"sa , ri ga , , ma pa | da ni Sa , Sa ni da pa | ma ga ri sa ri ga ma pa", 80},
};

void useTheCase(test::CompileFixture& fixture, ThaalamMode mode) {
  fixture.host.tempoBox = "10";
  fixture.program.settings.notesPerAksharam = 4;
  fixture.program.settings.thaalamMode = mode;
  fixture.program.settings.sruthiVolume = 0;
}

// The samples where a beat begins, in the beats alone: the first sound after a quiet stretch
// that rises to a stroke.
std::vector<int64_t> beatOnsets(const std::vector<int16_t>& withBeats, const std::vector<int16_t>& without) {
  const size_t count = std::min(withBeats.size(), without.size());
  const auto beat = [&](size_t i) { return std::abs(withBeats[i] - without[i]); };
  std::vector<int64_t> onsets;
  size_t quiet = 300;  // the first beat opens the play
  for (size_t i = 0; i < count; ++i) {
    if (beat(i) <= 40) {
      ++quiet;
      continue;
    }
    if (quiet >= 300) {
      int peak = 0;
      for (size_t j = i; j < std::min(count, i + 200); ++j) peak = std::max(peak, beat(j));
      if (peak > 1000) onsets.push_back(static_cast<int64_t>(i));
    }
    quiet = 0;
  }
  return onsets;
}

std::vector<int16_t> wavSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const std::optional<WavSamples> wav = parseWav(bytes);
  EXPECT_TRUE(wav) << path;
  return wav ? wav->samples : std::vector<int16_t>{};
}

// Until a change, a play in pieces is the piece as Save Wav writes it: sample for sample, but
// where a phrase sounds on across a piece's end its voice steps its pitch at other samples,
// some 60 dB below full scale.
TEST(PlaySpeedChange, APlayInPiecesSoundsAsItsExport) {
  for (const SpeedCase& c : kCases) {
    SCOPED_TRACE(c.text);
    test::CompileFixture fixture(3, 4);
    useTheCase(fixture, ThaalamMode::Auto);
    const SpeedPlay play = playWithSpeedChange(fixture, c.text, true, 100, [](DeviceSoundEngine&) { return false; });
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("swarodi-speed-saved-" + std::to_string(getpid()) + ".wav");
    std::vector<int16_t> buffer(kRenderCapacityBytes / 2), sruthi(kSruthiBufferBytes / 2);
    std::vector<uint8_t> beats(kBeatBufferBytes);
    ToneSynth synth;
    std::string sruthiFile = fixture.program.settings.sruthiFile;
    WavExport job{fixture.program.settings, fixture.prompts, synth, buffer.data(), sruthi.data(), beats.data(),
                  saved.string()};
    const BlockTable& table = fixture.program.table;
    ASSERT_GT(exportWav(job, table, table.lastBlockIndex, fixture.program.settings.instrumentCode, 0, sruthiFile), 0);
    const std::vector<int16_t> written = wavSamples(saved);
    std::filesystem::remove(saved);
    ASSERT_FALSE(play.samples.empty());
    ASSERT_EQ(play.samples.size(), written.size());
    int largest = 0;
    for (size_t i = 0; i < written.size(); ++i) largest = std::max(largest, std::abs(play.samples[i] - written[i]));
    EXPECT_LE(largest, 64);
  }
}

TEST(PlaySpeedChange, LandsOnTheNextAksharamAndTheBeatsTakeUpTheNewSpacing) {
  for (const SpeedCase& c : kCases) {
    SCOPED_TRACE(c.text);
    // Asked once the third buffer is queued: the same moment in both plays.
    const auto ask = [](DeviceSoundEngine& engine) { return engine.driver().counts.piecesQueued >= 3; };
    test::CompileFixture withBeats(3, 4);
    useTheCase(withBeats, ThaalamMode::Auto);
    const SpeedPlay beats = playWithSpeedChange(withBeats, c.text, true, c.percent, ask);
    test::CompileFixture plain(3, 4);
    useTheCase(plain, ThaalamMode::None);
    const SpeedPlay notes = playWithSpeedChange(plain, c.text, true, c.percent, ask);
    ASSERT_EQ(beats.changes.size(), 1u);
    ASSERT_EQ(notes.changes.size(), 1u);
    const int64_t landed = beats.changes[0].deviceSample;
    EXPECT_EQ(notes.changes[0].deviceSample, landed);
    EXPECT_EQ(landed % kAksharamSamples, 0) << landed;
    EXPECT_GT(landed, 0);
    const std::vector<int64_t> onsets = beatOnsets(beats.samples, notes.samples);
    // Every beat on the grid of its side of the change, one at the change itself.
    const double after = kAksharamSamples * 100.0 / c.percent;
    int before = 0;
    int later = 0;
    for (const int64_t onset : onsets) {
      const double spacing = onset < landed - 50 ? static_cast<double>(kAksharamSamples) : after;
      const double cells = static_cast<double>(onset - landed) / spacing;
      EXPECT_NEAR((cells - std::round(cells)) * spacing, 0.0, 50.0) << "beat at " << onset;
      ++(onset < landed - 50 ? before : later);
    }
    EXPECT_GE(before, 2);
    EXPECT_GE(later, 2);
    EXPECT_TRUE(std::any_of(onsets.begin(), onsets.end(), [&](int64_t o) { return std::abs(o - landed) <= 50; }));

    // No step at the switch larger than the music's own steepest nearby.
    const auto steepest = [&](int64_t from, int64_t to) {
      int step = 0;
      for (int64_t i = std::max<int64_t>(from, 1); i < std::min<int64_t>(to, notes.samples.size()); ++i)
        step = std::max(step, std::abs(notes.samples[i] - notes.samples[i - 1]));
      return step;
    };
    const int64_t near = 110;  // 10 ms
    EXPECT_LE(steepest(landed - near, landed + near),
              std::max(steepest(landed - 20 * near, landed - near), steepest(landed + near, landed + 20 * near)));
    // No gap: every 10 ms around the switch holds sound.
    for (int64_t at = landed - 5 * near; at < landed + 5 * near; at += near) EXPECT_GT(steepest(at, at + near), 20) << at;
  }
}

// Each note of the table heard once, in order, the note box moving at its onset: as written up
// to the change at landedUnits (written), scaled after it.
void expectEveryNoteOnceWithTheBox(const BlockTable& table, const SpeedPlay& play, int64_t landedUnits, int percent) {
  const SampleClock clock;
  struct Onset {
    int64_t sample;
    int32_t textStart;
  };
  std::vector<Onset> expected;
  for (const test::TablePhrase& phrase : test::tablePhrases(table)) {
    int64_t units = phrase.startUnits;
    for (size_t k = 0; k < phrase.notes.size(); ++k) {
      // A plain note is heard from the glide into it.
      const int64_t place = units - (k > 0 ? phrase.notes[k - 1].glideUnits : 0);
      const int64_t heardUnits =
          place <= landedUnits ? place : landedUnits + std::llround((place - landedUnits) * 100.0 / percent);
      expected.push_back({clock.samplesAtUnits(heardUnits), phrase.texts[k].start});
      units += phrase.notes[k].steadyUnits + phrase.notes[k].glideUnits;
    }
  }
  std::vector<Onset> shown;
  for (const test::ClockReadingPump::Reading& r : play.readings) {
    if (!r.moment || r.moment->block > table.lastBlockIndex) continue;
    const std::optional<EditorSelection> note = soundingNoteSelection(table, *r.moment, 0, 0);
    if (note && (shown.empty() || shown.back().textStart != note->start + 1)) shown.push_back({r.played, note->start + 1});
  }
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k].textStart, expected[k].textStart) << "note " << k;
    if (k > 0) {
      EXPECT_LE(std::abs(clock.msForSamples(shown[k].sample - expected[k].sample)), 25.0) << "note " << k;
    }
  }
}

// Asked once an aksharam and a half has been heard.
bool askedMidAksharam(DeviceSoundEngine& engine) {
  return engine.backends().wave->playedSamples() >= 3 * kAksharamSamples / 2;
}

TEST(PlaySpeedChange, EveryNoteIsHeardOnceAndTheBoxAndTheStripFollow) {
  for (const SpeedCase& c : kCases) {
    SCOPED_TRACE(c.text);
    test::CompileFixture fixture(3, 4);
    useTheCase(fixture, ThaalamMode::Auto);
    const SpeedPlay play = playWithSpeedChange(fixture, c.text, false, c.percent, askedMidAksharam);
    ASSERT_EQ(play.changes.size(), 1u);
    const int64_t landed = play.changes[0].deviceSample;
    EXPECT_EQ(landed % kAksharamSamples, 0) << landed;
    // Rendering runs ahead of the sound by the piece playing and the one waiting, and a phrase
    // already sounding ends first: at most about four aksharams for these texts.
    EXPECT_GE(landed, play.askedAt);
    EXPECT_LE(landed - play.askedAt, 4 * kAksharamSamples);
    std::printf("landed %lld samples after the request, at aksharam %lld\n",
                static_cast<long long>(landed - play.askedAt), static_cast<long long>(landed / kAksharamSamples));
    expectEveryNoteOnceWithTheBox(fixture.program.table, play, landed / kAksharamSamples * kAksharamUnits, c.percent);
    // The strip's aksharam: the written spacing up to the change, the new one after it.
    const double after = kAksharamSamples * 100.0 / c.percent;
    for (const test::ClockReadingPump::Reading& r : play.readings) {
      if (!r.moment || r.moment->block > fixture.program.table.lastBlockIndex) continue;
      const double cells = r.played < landed ? static_cast<double>(r.played) / kAksharamSamples
                                             : static_cast<double>(landed / kAksharamSamples) +
                                                   static_cast<double>(r.played - landed) / after;
      if (std::abs(cells - std::round(cells)) * after <= 2) continue;
      const ThaalamPosition at = autoThaalamPosition(*r.moment, r.moment->samplesPerAksharam, 8);
      EXPECT_EQ(at.aksharam, static_cast<int>(cells) % 8) << "at sample " << r.played;
    }
  }
}

// A Loop Passage track changes its tempo by directives: a change of speed plays every tempo of
// it faster or slower by the same share, landing on a boundary of the tempo in force there.
TEST(PlaySpeedChange, ADrillsTempoDirectivesAllTakeTheNewSpeed) {
  test::CompileFixture fixture(3, 4);
  useTheCase(fixture, ThaalamMode::Auto);
  // Two aksharams at tempo 10 (640 units each), then aksharams of 512 units at tempo 8.
  const SpeedPlay play = playWithSpeedChange(
      fixture, "{t10} sa ri ga ma | pa da ni Sa | {t8} Sa ni da pa | ma ga ri sa | sa ri ga ma | pa da ni Sa |",
      false, 80, [](DeviceSoundEngine& engine) { return engine.backends().wave->playedSamples() > 2 * kAksharamSamples; });
  ASSERT_EQ(play.changes.size(), 1u);
  const SampleClock clock;
  const int64_t landedUnits = clock.firstUnitFrom(play.changes[0].deviceSample);
  EXPECT_EQ(clock.samplesAtUnits(landedUnits), play.changes[0].deviceSample);
  EXPECT_GT(landedUnits, 1280);  // asked after the directive
  EXPECT_EQ((landedUnits - 1280) % 512, 0) << landedUnits;
  expectEveryNoteOnceWithTheBox(fixture.program.table, play, landedUnits, 80);
}

}  // namespace
}  // namespace swarodi
