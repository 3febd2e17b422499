// A take's verdicts as the report keeps them: written and read back unchanged, refused when
// damaged, matched only with the piece they were made of; the words and shares they are shown
// in, and the thresholds as swarodi.ini keeps them.
#include <gtest/gtest.h>

#include "documents/ScoreThresholdOptions.h"
#include "sound/practice/VerdictReport.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi {
namespace {

NoteVerdict verdict(int index, int32_t start, int32_t length, double seconds, std::optional<double> cents,
                    std::optional<double> ms, std::optional<double> contour, Verdict v) {
  NoteVerdict n;
  n.index = index;
  n.editorStart = start;
  n.textLength = length;
  n.startSeconds = seconds;
  n.pitchErrorCents = cents;
  n.onsetErrorMs = ms;
  n.contourDistance = contour;
  n.verdict = v;
  return n;
}

// "sa \x80ri ga ma Sa": one note of each class, one written with a byte beyond ASCII.
const std::string kText = "sa \x80ri ga ma Sa";

TakeScore sampleScore() {
  TakeScore score;
  score.notes = {verdict(0, 0, 2, 0.0, 1.2, -8.0, std::nullopt, Verdict::Good),
                 verdict(1, 3, 3, 0.32, -22.5, 40.0, std::nullopt, Verdict::Fair),
                 verdict(2, 7, 2, 0.64, std::nullopt, 12.0, 48.25, Verdict::Off),
                 verdict(3, 10, 2, 0.96, 3.0, std::nullopt, std::nullopt, Verdict::Octave),
                 verdict(4, 13, 2, 1.2804, std::nullopt, std::nullopt, std::nullopt, Verdict::Missing)};
  score.notes[3].octaves = -2;
  for (const NoteVerdict& v : score.notes) ++score.counts[static_cast<size_t>(v.verdict)];
  return score;
}

ExpectedPiece pieceOf(const TakeScore& score) {
  ExpectedPiece piece;
  for (const NoteVerdict& v : score.notes) {
    ExpectedNote note;
    note.index = v.index;
    note.editorStart = v.editorStart;
    note.textLength = v.textLength;
    note.onsetSeconds = v.startSeconds;
    piece.notes.push_back(note);
  }
  return piece;
}

TEST(VerdictReport, ReadsBackWhatItWrote) {
  const TakeScore score = sampleScore();
  for (const bool kept : {false, true}) {
    const std::string json = kept ? keptVerdictReport(score, kText, 44100, 22050) : verdictReport(score, kText);
    EXPECT_NE(json.find(R"("verdict":"good","octaves":0})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("verdict":"octave","octaves":-2})"), std::string::npos) << json;
    std::string error;
    std::optional<StoredVerdicts> stored = readVerdictReport(json, error);
    ASSERT_TRUE(stored) << error << "\n" << json;
    ASSERT_EQ(stored->score.notes.size(), score.notes.size());
    EXPECT_EQ(stored->texts[1], "\xE2\x82\xACri");  // the Windows-1252 euro, as UTF-8
    EXPECT_EQ(stored->worst, (std::vector<int>{3, 2, 1, 4}));  // two octaves off is worst
    EXPECT_EQ(stored->score.counts, score.counts);
    for (size_t k = 0; k < score.notes.size(); ++k) {
      const NoteVerdict& a = score.notes[k];
      const NoteVerdict& b = stored->score.notes[k];
      EXPECT_EQ(b.verdict, a.verdict) << k;
      EXPECT_EQ(b.pitchErrorCents, a.pitchErrorCents) << k;
      EXPECT_EQ(b.onsetErrorMs, a.onsetErrorMs) << k;
      EXPECT_EQ(b.contourDistance, a.contourDistance) << k;
      EXPECT_EQ(b.octaves, a.octaves) << k;
      EXPECT_EQ(b.editorStart, -1) << "positions come only from a matching piece";
    }
    EXPECT_EQ(stored->take.has_value(), kept);
    EXPECT_TRUE(verdictsOfRecording(*stored, 44100, 22050));
    EXPECT_EQ(verdictsOfRecording(*stored, 44101, 22050), !kept);
    ASSERT_TRUE(matchVerdicts(*stored, pieceOf(score), kText));
    EXPECT_EQ(stored->score.notes[2].editorStart, 7);
    EXPECT_EQ(stored->score.notes[2].textLength, 2);
  }
}

// Reports written before octaves were kept still open; their octave notes just say less.
TEST(VerdictReport, AReportWithoutOctavesReadsAsNoneCounted) {
  std::string error;
  const std::optional<StoredVerdicts> stored =
      readVerdictReport(R"({"notes":[{"index":0,"text":"Sa","start":0,"verdict":"octave"}]})", error);
  ASSERT_TRUE(stored) << error;
  EXPECT_EQ(stored->score.notes[0].octaves, 0);
  EXPECT_EQ(placeCaption(stored->score.notes[0], "Sa"), "Sa at 0.00 s: in the wrong octave");
}

TEST(VerdictReport, MatchesOnlyThePieceItWasMadeOf) {
  const TakeScore score = sampleScore();
  const std::string json = verdictReport(score, kText);
  const struct {
    const char* name;
    std::string text;
    std::function<void(ExpectedPiece&)> change;
    bool matches;
  } cases[] = {
      {"the same", kText, [](ExpectedPiece&) {}, true},
      {"a note spelt otherwise", "sa \x80ri Ga ma Sa", [](ExpectedPiece&) {}, false},
      {"a note later (another tempo)", kText, [](ExpectedPiece& p) { p.notes[3].onsetSeconds += 0.01; }, false},
      {"half a millisecond later", kText, [](ExpectedPiece& p) { p.notes[3].onsetSeconds += 0.0004; }, true},
      {"a note fewer", kText, [](ExpectedPiece& p) { p.notes.pop_back(); }, false},
  };
  for (const auto& c : cases) {
    std::string error;
    std::optional<StoredVerdicts> stored = readVerdictReport(json, error);
    ASSERT_TRUE(stored);
    ExpectedPiece piece = pieceOf(score);
    c.change(piece);
    EXPECT_EQ(matchVerdicts(*stored, piece, c.text), c.matches) << c.name;
    if (!c.matches) {
      EXPECT_EQ(stored->score.notes[0].editorStart, -1) << c.name << ": left unplaced";
    }
  }
}

TEST(VerdictReport, DamagedReportsAreRefusedInPlainWords) {
  const struct {
    const char* json;
    const char* said;
  } cases[] = {
      {"", "not JSON"},
      {R"({"result":0,"notes":[{"index":0,)", "not JSON"},
      {"[1,2]", "not JSON"},
      {R"({"result":0})", "missing or of the wrong kind"},
      {R"({"notes":{}})", "\"notes\" is not a list"},
      {R"({"notes":[{"index":0,"text":"sa","start":"soon","verdict":"good"}]})", "missing or of the wrong kind"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"verdict":"splendid"}]})", "\"splendid\" is no verdict"},
      {R"({"notes":[{"index":1,"text":"sa","start":0,"verdict":"good"}]})", "out of order"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"pitchErrorCents":"x","verdict":"good"}]})", "is not a number"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"verdict":"good"}],"worst":[3]})", "no note"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"verdict":"octave","octaves":"low"}]})", "whole number"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"verdict":"octave","octaves":-1.5}]})", "whole number"},
      {R"({"notes":[{"index":0,"text":"sa","start":0,"verdict":"octave","octaves":4000000000}]})", "whole number"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(readVerdictReport(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.json << ": " << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
  }
}

TEST(VerdictSummary, SharesAddUpAndPlacesReadAsATeacherSaysThem) {
  TakeScore thirds;
  thirds.notes.resize(3);
  thirds.counts = {1, 1, 1, 0, 0};
  EXPECT_EQ(verdictShares(thirds), (std::array<int, 5>{34, 33, 33, 0, 0}));
  EXPECT_EQ(verdictShares(TakeScore{}), (std::array<int, 5>{}));

  NoteVerdict octave = verdict(0, 0, 2, 1.5, 4.0, 30.0, std::nullopt, Verdict::Octave);
  octave.octaves = -1;
  const struct {
    NoteVerdict v;
    const char* written;
    const char* said;
  } cases[] = {
      {verdict(2, 6, 2, 0.64, 315.7, -12.0, std::nullopt, Verdict::Off), "ga", "ga at 0.64 s: 316 cents sharp, 12 ms early"},
      {verdict(0, 0, 2, 2.0, -20.0, 0.2, std::nullopt, Verdict::Fair), "ri", "ri at 2.00 s: 20 cents flat"},
      {verdict(0, 0, 2, 2.0, 1.4, 1.0, std::nullopt, Verdict::Good), "ri", "ri at 2.00 s: 1 cent sharp, 1 ms late"},
      {verdict(0, 0, 2, 0.0, 0.2, 95.0, std::nullopt, Verdict::Fair), "sa", "sa at 0.00 s: in tune, 95 ms late"},
      {verdict(0, 0, 3, 1.0, std::nullopt, std::nullopt, 41.6, Verdict::Off), "ga,", "ga, at 1.00 s: contour 42 cents away"},
      {octave, "Sa", "Sa at 1.50 s: an octave low and 4 cents sharp, 30 ms late"},
      {verdict(0, 0, 2, 3.0, std::nullopt, std::nullopt, std::nullopt, Verdict::Missing), "pa", "pa at 3.00 s: not heard"},
  };
  for (const auto& c : cases) EXPECT_EQ(placeCaption(c.v, c.written), c.said);
}

TEST(ScoreThresholdOptions, OnlySensibleValuesAreTaken) {
  const ScoreThresholds defaults;
  const struct {
    const char* ini;
    ScoreThresholds expected;
  } cases[] = {
      {"", defaults},
      {"verdictGoodCents=10\nverdictFairMs=200\n", {10, 60, 35, 200}},
      {"verdictGoodCents=ten\nverdictGoodMs=-5\nverdictFairCents=5000\nverdictFairMs=90x\n", defaults},
      {"verdictGoodCents=50\n", defaults},  // looser than fair: the whole set is the defaults
  };
  for (const auto& c : cases) {
    const ScoreThresholds read = readScoreThresholds(OptionsFile::parse(c.ini));
    EXPECT_EQ(read.goodCents, c.expected.goodCents) << c.ini;
    EXPECT_EQ(read.goodMs, c.expected.goodMs) << c.ini;
    EXPECT_EQ(read.fairCents, c.expected.fairCents) << c.ini;
    EXPECT_EQ(read.fairMs, c.expected.fairMs) << c.ini;
  }
}

}  // namespace
}  // namespace swarodi
