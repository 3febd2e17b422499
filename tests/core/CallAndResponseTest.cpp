// Repeat After Me: phrases cut from the editor's text, each followed by a gap as long as itself
// in a real render, the thaalam running on through the gaps, and answers scored against the
// phrase moved into its gap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CompileFixture.h"
#include "editing/CallAndResponse.h"
#include "editing/RepeatSession.h"
#include "sound/BlockTempo.h"
#include "sound/WavExport.h"
#include "sound/practice/TakeScore.h"
#include "sound/synth/WavReader.h"

namespace swarodi {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> phraseTexts(const std::string& text, size_t selectionStart, size_t selectionLength) {
  std::vector<std::string> out;
  for (const TextRange& r : repeatPhrases(text, selectionStart, selectionLength)) {
    std::string piece = text.substr(r.from, r.to - r.from);
    piece.erase(0, piece.find_first_not_of(" \n"));
    piece.erase(piece.find_last_not_of(" \n") + 1);
    out.push_back(piece);
  }
  return out;
}

TEST(CallAndResponse, PhrasesAreTheCaretsBarsOrTheSelectionsBlocks) {
  struct Case {
    const char* text;
    size_t selectionStart, selectionLength;
    std::vector<std::string> phrases;
  };
  const std::string twoParagraphs = "sa ri | ga ma |\n\npa da | ni Sa\nSa ni |";
  const Case cases[] = {
      {"sa ri ga ma | pa da ni Sa |", 3, 0, {"sa ri ga ma", "pa da ni Sa"}},
      // The paragraph the caret is in, or the next one from a blank line.
      {twoParagraphs.c_str(), 20, 0, {"pa da", "ni Sa\nSa ni"}},
      {twoParagraphs.c_str(), 16, 0, {"pa da", "ni Sa\nSa ni"}},
      {twoParagraphs.c_str(), 2, 0, {"sa ri", "ga ma"}},
      // A selection's blocks end at thaalam marks too; a bar keeps its marks.
      {"sa ri + ga ma | pa da", 0, 21, {"sa ri", "+ ga ma", "pa da"}},
      {"sa ri + ga ma | pa da", 0, 0, {"sa ri + ga ma", "pa da"}},
      // Bars in comments and directives are not bars.
      {"sa [a | b] ri | {t20|} ga", 0, 0, {"sa [a | b] ri", "{t20|} ga"}},
      {"", 0, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(phraseTexts(c.text, c.selectionStart, c.selectionLength), c.phrases)
        << c.text << " @" << c.selectionStart << "+" << c.selectionLength;
}

TEST(CallAndResponse, AManualBeatIsStruckAgainAtItsPlaceInTheGap) {
  test::CompileFixture fixture(3, 4);
  const std::string text = "+ sa ri ga ma + pa da ni Sa |";
  std::string error;
  const auto rounds = buildRepeatRounds(
      text, repeatPhrases(text, 0, 0),
      {fixture.program.melam, fixture.program.frequencies, fixture.program.settings, "32"}, error);
  ASSERT_TRUE(rounds) << error;
  ASSERT_EQ(rounds->size(), 1u);
  const std::string& round = (*rounds)[0].text;
  const std::string gap = round.substr(round.find(" |\n") + 3);
  EXPECT_EQ(std::count(gap.begin(), gap.end(), '+'), 2) << round;
}

TEST(CallAndResponse, WhatCannotBeRepeatedIsSaidSo) {
  test::CompileFixture fixture(3, 4);
  const RepeatCompileParts parts{fixture.program.melam, fixture.program.frequencies, fixture.program.settings, "32"};
  struct Case {
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"", "There is no phrase to repeat here"},
      {"; ; | [only words] |", "There is no note to repeat here"},
      {"sa ri ga ma pa da ni Sa Ri Ga Ma Ga Ri Sa ni da pa ma ga ri sa |", "Phrase exceeds 20 notes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(buildRepeatRounds(c.text, repeatPhrases(c.text, 0, 0), parts, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

struct RepeatCase {
  const char* name;
  const char* text;
  size_t selectionStart, selectionLength;
  size_t phrases;
};

const RepeatCase kCases[] = {
    {"Bars", "sa ri ga ma | pa da ni Sa |", 0, 0, 2},
    {"SelectedBlocks", "sa ri ga ma | pa da ni Sa | Sa ni da pa | ma ga ri sa |", 13, 28, 2},
    {"Janta", "sa sa ri ri ga ga ma ma | pa pa da da ni ni Sa Sa |", 0, 0, 2},
    // Rounds of three aksharams: the second starts inside the avartanam, on a count.
    {"OddBars", "sa ri ga ma pa ma | ga ri sa ri ga ma |", 0, 0, 2},
    {"Gamakam", "ri ga,(( ma ga ma ga ma ga )) ri sa | sa ri ga ma |", 0, 0, 2},
    // The speed and the tempo of a bar carry into the next one.
    {"SpeedAndTempoCarried", "{t24}(sa ri ga ma | pa da ni Sa) | ga, ma |", 0, 0, 3},
};

// A flute with no drone: a phrase's first sound stands out of the gap's silence.
class Repeat {
 public:
  explicit Repeat(const RepeatCase& c, ThaalamMode thaalam = ThaalamMode::None, bool countIn = false)
      : fixture_(3, 4), case_(c) {
    fixture_.program.settings.thaalamMode = thaalam;
    fixture_.program.play.countInChecked = countIn;
    std::string error;
    const auto built = buildRepeatRounds(c.text, repeatPhrases(c.text, c.selectionStart, c.selectionLength),
                                         parts(), error);
    EXPECT_TRUE(built) << error;
    if (built) rounds = *built;
    text = repeatText(rounds, 0, rounds.size());
    EXPECT_EQ(fixture_.play(text), 0);
    table = fixture_.program.table;
    windows = answerWindows(table, rate(), saHz(), rounds, 0, rounds.size());
  }

  RepeatCompileParts parts() {
    return {fixture_.program.melam, fixture_.program.frequencies, fixture_.program.settings, "32"};
  }
  int32_t rate() const { return fixture_.program.settings.sampleRate; }
  const PlaySettings& settings() const { return fixture_.program.settings; }
  double saHz() const { return compiledSaHz(fixture_.program.settings.sruthiPitch, fixture_.program.settings.pitchReference); }
  double aksharamSamples() const {
    const PlaySettings& settings = fixture_.program.settings;
    return samplesPerAksharam(blockAksharamSeconds(table, 0, settings), SampleClock(settings.sampleRate));
  }
  int64_t samplesAt(int64_t units) const { return SampleClock(rate()).samplesAtUnits(units); }

  // The units of each block of the case's own text as Play compiles it.
  std::vector<int64_t> playedBlockUnits() {
    test::CompileFixture plain(3, 4);
    const std::string own = case_.selectionLength ? std::string(case_.text).substr(case_.selectionStart, case_.selectionLength)
                                                  : std::string(case_.text);
    EXPECT_EQ(plain.play(own), 0);
    std::vector<int64_t> units;
    for (int k = 0; k <= plain.program.table.lastBlockIndex; ++k)
      units.push_back(tableUnits(blockAlone(plain.program.table, k)));
    return units;
  }

  std::vector<int16_t> render(const BlockTable& played, int droneLevel = 0) {
    const fs::path path = fs::temp_directory_path() / ("swarodi-repeat-" + std::to_string(getpid()) + ".wav");
    std::vector<int16_t> buffer(kRenderCapacityBytes / 2), sruthi(kSruthiBufferBytes / 2);
    std::vector<uint8_t> beat(kBeatBufferBytes);
    ToneSynth synth;
    std::string sruthiFile;
    WavExport job{fixture_.program.settings, fixture_.prompts, synth, buffer.data(), sruthi.data(), beat.data(),
                  path.string()};
    EXPECT_GT(exportWav(job, played, played.lastBlockIndex, 3, droneLevel, sruthiFile), 0);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(path);
    const auto wav = parseWav(bytes);
    return wav ? wav->samples : std::vector<int16_t>{};
  }

  std::vector<int16_t> renderAlone(const std::string& phrase) {
    test::CompileFixture alone(3, 4);
    EXPECT_EQ(alone.play(phrase), 0);
    return render(alone.program.table);
  }

  // The table with one note of the first phrase sung 30 cents sharp.
  BlockTable sharpened(size_t note) const {
    BlockTable out = table;
    const int32_t phraseEnd = static_cast<int32_t>(rounds[0].text.find(" |\n"));
    std::vector<int32_t> starts;
    for (size_t w = 0; w < out.words.size(); ++w) {
      const int32_t start = out.noteText[w].start;
      if (start <= 0 || start > phraseEnd) continue;
      if (starts.empty() || starts.back() != start) starts.push_back(start);
      if (starts.size() == note + 1)
        out.words[w] = static_cast<int32_t>(std::lround(out.words[w] * std::exp2(30.0 / 1200.0)));
    }
    return out;
  }

  std::vector<RepeatRound> rounds;
  std::string text;
  BlockTable table;
  std::vector<AnswerWindow> windows;

 private:
  static BlockTable blockAlone(const BlockTable& table, int k) {
    BlockTable one = table;
    const int16_t from = table.blockStart[k];
    const int16_t to = table.blockStart[k + 1];
    std::copy(table.words.begin() + from, table.words.begin() + to, one.words.begin());
    one.blockStart[0] = 0;
    one.lastBlockIndex = 0;
    one.blockTableFill = static_cast<int16_t>(to - from - 1);
    endBlockTable(one);
    return one;
  }

  test::CompileFixture fixture_;
  RepeatCase case_;
};

// The first sample above a whisper at or after `from`.
int64_t firstSound(const std::vector<int16_t>& samples, int64_t from) {
  for (auto i = static_cast<size_t>(std::max<int64_t>(from, 0)); i < samples.size(); ++i)
    if (std::abs(samples[i]) > 64) return static_cast<int64_t>(i);
  return -1;
}

class CallAndResponseRender : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(CallAndResponseRender, EachGapLastsAsLongAsItsPhrase) {
  Repeat repeat(GetParam());
  ASSERT_EQ(repeat.rounds.size(), GetParam().phrases);
  // The phrases last as the blocks of a plain play of the same text do.
  std::vector<int64_t> played = repeat.playedBlockUnits();
  played.erase(std::remove(played.begin(), played.end(), 0), played.end());
  ASSERT_GE(played.size(), repeat.rounds.size());
  for (size_t k = 0; k < repeat.rounds.size(); ++k) EXPECT_EQ(repeat.rounds[k].phraseUnits, played[k]) << k;

  int64_t units = 0;
  for (const RepeatRound& round : repeat.rounds) units += 2 * round.phraseUnits;
  EXPECT_EQ(tableUnits(repeat.table), units);

  // In the render, nothing sounds as a gap ends, and each phrase is first heard where its round
  // starts, give or take the few samples by which the oscillator's phase, carried from the phrase
  // before, moves its attack against the phrase rendered alone.
  const std::vector<int16_t> samples = repeat.render(repeat.table);
  int64_t start = 0;
  for (const RepeatRound& round : repeat.rounds) {
    const int64_t expected = repeat.samplesAt(start);
    const int64_t heard = firstSound(samples, expected - repeat.samplesAt(20));
    const int64_t alone = firstSound(repeat.renderAlone(round.text.substr(0, round.text.find(" |\n"))), 0);
    ASSERT_GE(heard, expected) << "a gap ends early, before the round starting at sample " << expected;
    EXPECT_NEAR(heard - expected, alone, 8) << "the round starting at sample " << expected;
    start += 2 * round.phraseUnits;
  }
  EXPECT_GE(static_cast<int64_t>(samples.size()), repeat.samplesAt(start));
}

TEST_P(CallAndResponseRender, TheThaalamKeepsItsAksharamsThroughTheGaps) {
  Repeat beating(GetParam(), ThaalamMode::Auto);
  Repeat silent(GetParam(), ThaalamMode::None);
  const std::vector<int16_t> withBeats = beating.render(beating.table);
  const std::vector<int16_t> without = silent.render(silent.table);
  ASSERT_EQ(withBeats.size(), without.size());
  // The beats alone, and where each stroke begins after a quiet stretch.
  std::vector<int64_t> strokes;
  int64_t heardLast = -beating.samplesAt(1600);
  for (size_t i = 0; i < withBeats.size(); ++i) {
    if (std::abs(withBeats[i] - without[i]) <= 20) continue;
    const auto at = static_cast<int64_t>(i);
    if (at - heardLast > beating.samplesAt(16)) strokes.push_back(at);
    heardLast = at;
  }
  // Every aksharam of the rounds, in the phrases and the gaps alike, has its stroke, and no
  // stroke falls anywhere else (a stroke's own variation moves its first audible sample a little).
  const double aksharam = beating.aksharamSamples();
  const double end = beating.windows.back().endSeconds * beating.rate();
  ASSERT_GE(end, 2 * aksharam);
  size_t heard = 0;
  // One play keeps the cycle through the joins: the aksharam's place in the avartanam, counted
  // from the start, says whether it is a beat or a count, which the louder stroke tells.
  const auto& pattern = beating.settings().beatPattern;
  const auto cycle = static_cast<int64_t>(beating.settings().beatCycleLength);
  ASSERT_GT(cycle, 0);
  std::vector<int> peaks, codes;
  for (const int64_t stroke : strokes) {
    if (stroke >= end) break;
    EXPECT_NEAR(stroke, std::round(stroke / aksharam) * aksharam, 8.0) << "a stroke off the aksharams";
    const auto place = static_cast<int64_t>(std::llround(stroke / aksharam));
    int peak = 0;
    for (auto i = static_cast<size_t>(stroke); i < withBeats.size() && i < static_cast<size_t>(stroke + aksharam / 2); ++i)
      peak = std::max(peak, std::abs(withBeats[i] - without[i]));
    peaks.push_back(peak);
    codes.push_back(pattern[static_cast<size_t>(place % cycle)]);
    ++heard;
  }
  EXPECT_EQ(heard, static_cast<size_t>(std::ceil(end / aksharam)));
  int softestBeat = std::numeric_limits<int>::max(), loudestCount = 0;
  for (size_t k = 0; k < peaks.size(); ++k)
    (codes[k] == 1 ? softestBeat : loudestCount) =
        codes[k] == 1 ? std::min(softestBeat, peaks[k]) : std::max(loudestCount, peaks[k]);
  EXPECT_GT(softestBeat, loudestCount) << "a count struck as a beat, or a beat as a count";
}

TEST_P(CallAndResponseRender, ACountInMovesEveryAnswerByItsAvartanam) {
  Repeat plain(GetParam(), ThaalamMode::Auto);
  Repeat counted(GetParam(), ThaalamMode::Auto, true);
  ASSERT_EQ(plain.windows.size(), counted.windows.size());
  const double avartanam = 8 * counted.aksharamSamples() / counted.rate();
  for (size_t k = 0; k < plain.windows.size(); ++k) {
    const AnswerWindow& a = plain.windows[k];
    const AnswerWindow& b = counted.windows[k];
    EXPECT_NEAR(b.startSeconds - a.startSeconds, avartanam, 1e-3);
    EXPECT_NEAR(b.endSeconds - a.endSeconds, avartanam, 1e-3);
    ASSERT_EQ(a.piece.notes.size(), b.piece.notes.size());
    for (size_t n = 0; n < a.piece.notes.size(); ++n) {
      EXPECT_NEAR(b.piece.notes[n].onsetSeconds - a.piece.notes[n].onsetSeconds, avartanam, 1e-3);
      EXPECT_EQ(b.piece.notes[n].editorStart, a.piece.notes[n].editorStart);
    }
  }
}

TEST_P(CallAndResponseRender, AnAnswerLikeThePhraseIsGoodAndOneSharpNoteIsNot) {
  Repeat repeat(GetParam());
  ASSERT_FALSE(repeat.windows.empty());
  const AnswerWindow& window = repeat.windows[0];
  ASSERT_GE(window.piece.notes.size(), 2u);
  const std::string editor = GetParam().text;
  for (const ExpectedNote& note : window.piece.notes) {
    ASSERT_GE(note.editorStart, static_cast<int32_t>(repeat.rounds[0].phrase.from));
    EXPECT_LT(note.editorStart, static_cast<int32_t>(repeat.rounds[0].phrase.to));
    EXPECT_NE(std::string("srgmpdnSRGMPDN").find(editor[static_cast<size_t>(note.editorStart)]), std::string::npos);
  }
  // Drawn, the round is the phrase twice: played, then expected in the gap.
  ASSERT_EQ(window.drawn.notes.size(), 2 * window.piece.notes.size());
  const double length = window.startSeconds - window.drawn.notes.front().onsetSeconds;
  for (double t = window.startSeconds; t < window.endSeconds; t += 0.01) {
    const double answered = expectedCentsAt(window.drawn, t);
    const double played = expectedCentsAt(window.drawn, t - length);
    EXPECT_TRUE(std::isnan(answered) ? std::isnan(played) : std::abs(answered - played) < 1e-6) << t;
  }
  // The student's take: silence while the phrase plays, the phrase itself in the gap.
  const auto answerFrom = [&](const std::vector<int16_t>& rendered) {
    const auto gap = static_cast<size_t>(std::llround(window.startSeconds * repeat.rate()));
    std::vector<int16_t> take(static_cast<size_t>(window.endSeconds * repeat.rate()) + 1, 0);
    for (size_t i = 0; i + gap < take.size() && i < rendered.size(); ++i) take[gap + i] = rendered[i];
    return trackPitch(take, repeat.rate());
  };
  const PitchTrack good = answerFrom(repeat.render(repeat.table));
  const size_t sharpNote = 1;
  const PitchTrack sharp = answerFrom(repeat.render(repeat.sharpened(sharpNote)));

  // With Loop the phrase comes again after the sharp answer, and the next one after the good.
  RepeatSession session(repeat.rounds, true);
  ASSERT_EQ(session.text(), repeat.rounds[0].text);
  const RepeatAnswer first = session.answered(window, sharp);
  EXPECT_FALSE(allGood(first.score));
  EXPECT_NE(first.score.notes[sharpNote].verdict, Verdict::Good);
  EXPECT_EQ(session.text(), repeat.rounds[0].text);
  EXPECT_EQ(session.cue(), "Phrase 1 of " + std::to_string(repeat.rounds.size()) + " (try 2): listen, then sing it back");
  const RepeatAnswer second = session.answered(window, good);
  EXPECT_TRUE(allGood(second.score)) << second.line;
  EXPECT_EQ(second.line, "Phrase 1 of " + std::to_string(repeat.rounds.size()) + " (try 2): " +
                             std::to_string(window.piece.notes.size()) + " of " +
                             std::to_string(window.piece.notes.size()) + " notes good");
  EXPECT_EQ(session.text(), repeat.rounds[1].text);
  // Without Loop every phrase is heard once.
  RepeatSession once(repeat.rounds, false);
  once.answered(window, sharp);
  EXPECT_EQ(once.text(), repeat.rounds[1].text);
}

TEST_P(CallAndResponseRender, InOneStreamEachAnswerIsHeardInItsOwnGap) {
  Repeat repeat(GetParam());
  RepeatSession session(repeat.rounds, false, true);
  ASSERT_EQ(session.text(), repeat.text);
  const std::vector<AnswerWindow> windows = session.windows(repeat.table, repeat.rate(), repeat.saHz());
  ASSERT_EQ(windows.size(), repeat.rounds.size());
  // The student sings each phrase back in its gap, the first with one note sharp.
  const std::vector<int16_t> played = repeat.render(repeat.sharpened(1));
  std::vector<int16_t> take(played.size(), 0);
  int64_t start = 0;
  const double sample = 1.0 / repeat.rate();
  for (size_t k = 0; k < windows.size(); ++k) {
    const RepeatRound& round = repeat.rounds[k];
    const int64_t gap = repeat.samplesAt(start + round.phraseUnits);
    const int64_t next = repeat.samplesAt(start + 2 * round.phraseUnits);
    EXPECT_EQ(windows[k].round, k);
    EXPECT_NEAR(windows[k].startSeconds, gap * sample, sample) << k;
    EXPECT_NEAR(windows[k].endSeconds, next * sample, sample) << k;
    for (int64_t i = repeat.samplesAt(start); i < gap && gap - repeat.samplesAt(start) + i < next; ++i)
      take[static_cast<size_t>(gap + i - repeat.samplesAt(start))] = played[static_cast<size_t>(i)];
    for (const ExpectedNote& note : windows[k].piece.notes) {
      EXPECT_GE(note.onsetSeconds, windows[k].startSeconds - sample);
      EXPECT_LT(note.onsetSeconds, windows[k].endSeconds);
      EXPECT_GE(note.editorStart, static_cast<int32_t>(round.phrase.from));
      EXPECT_LT(note.editorStart, static_cast<int32_t>(round.phrase.to));
    }
    start += 2 * round.phraseUnits;
  }
  // Each window hears its own answer: the notes' pitches, which a window off its gap would take
  // from a neighbour or from silence. (The flute's fall from ni to da is found late by the onset
  // measure, in a round played alone too, so the classes are not asked of every phrase.)
  const PitchTrack track = trackPitch(take, repeat.rate());
  const auto inTune = [](const NoteVerdict& v) { return v.pitchErrorCents && std::abs(*v.pitchErrorCents) < 15.0; };
  for (size_t k = 0; k < windows.size(); ++k) {
    const RepeatAnswer answer = session.answered(windows[k], track);
    EXPECT_EQ(answer.phrase, k);
    for (size_t n = 0; n < answer.score.notes.size(); ++n)
      EXPECT_EQ(inTune(answer.score.notes[n]), k != 0 || n != 1) << answer.line << ", note " << n;
  }
  EXPECT_TRUE(session.finished());
  // Shown as one take: every answer's notes, in order.
  const ExpectedPiece joined = joinedWindows(windows, false);
  size_t notes = 0;
  for (const AnswerWindow& window : windows) notes += window.piece.notes.size();
  ASSERT_EQ(joined.notes.size(), notes);
  for (size_t n = 1; n < joined.notes.size(); ++n) {
    EXPECT_EQ(joined.notes[n].index, static_cast<int>(n));
    EXPECT_GT(joined.notes[n].onsetSeconds, joined.notes[n - 1].onsetSeconds);
  }
  const TakeScore all = scoreTake(joined, track);
  EXPECT_EQ(std::count_if(all.notes.begin(), all.notes.end(), inTune), static_cast<std::ptrdiff_t>(notes) - 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, CallAndResponseRender, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace swarodi
