// Scoring a take: our own renders of a few texts, exact and spoilt in known ways, and a
// voice-like tone, held against the notes the same compile places.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "CompileFixture.h"
#include "sound/WavExport.h"
#include "sound/practice/ContourDistance.h"
#include "sound/practice/TakeScore.h"
#include "sound/synth/WavReader.h"

namespace swarodi {
namespace {

namespace fs = std::filesystem;

struct TakeCase {
  const char* name;
  const char* text;
  int instrument;
  int droneLevel;
  bool autoBeats;
};

const TakeCase kCases[] = {
    {"PlainFlute", "sa ri ga ma pa da ni Sa -", 3, 0, false},
    {"JantaVeenaDroneBeats", "sa sa ri ri ga ga ma ma | pa pa da da ni ni Sa Sa -", 0, 5, true},
    {"GamakamVeena", "ri ga,(( ma ga ma ga ma ga )) ri sa -", 0, 0, false},
    {"OctavesVeenaDrone", "sa pa Sa pa sa .pa .da sa -", 0, 5, false},
    {"DescendingFlute", "Sa ni da pa -", 3, 0, false},
    {"DescendingFlute2DroneBeats", "Sa ni da pa ma ga ri sa -", 4, 5, true},
    {"WideStepsFlute", "sa ga pa Sa pa ga sa -", 3, 0, false},
    {"WideStepsFlute2DroneBeats", "sa ga pa Sa pa ga sa -", 4, 5, true},
};

// A compiled text, and its render with the table's pitch words changed by `respell`.
class Take {
 public:
  explicit Take(const TakeCase& c) : fixture_(c.instrument, 4), case_(c) {
    PlaySettings& settings = fixture_.program.settings;
    settings.thaalamMode = c.autoBeats ? ThaalamMode::Auto : ThaalamMode::None;
    EXPECT_EQ(fixture_.play(c.text), 0);
    piece.saHz = compiledSaHz(settings.sruthiPitch, settings.pitchReference);
    appendTable(piece, fixture_.program.table, settings.sampleRate, 0.0, 0);
  }

  std::vector<int16_t> render(const std::function<int32_t(size_t noteIndex, int32_t pitch)>& respell = {}) {
    BlockTable table = fixture_.program.table;
    if (respell) {
      size_t note = 0;
      for (size_t w = 0; w < table.words.size(); ++w)
        if (table.noteText[w].start > 0) {
          // A written note's swings carry texts of their own: count written notes as the piece does.
          table.words[w] = respell(noteAt(table.noteText[w].start - 1), table.words[w]);
          ++note;
        }
    }
    const fs::path path = fs::temp_directory_path() / ("swarodi-take-" + std::to_string(getpid()) + ".wav");
    std::vector<int16_t> buffer(kRenderCapacityBytes / 2), sruthi(kSruthiBufferBytes / 2);
    std::vector<uint8_t> beat(kBeatBufferBytes);
    ToneSynth synth;
    std::string sruthiFile;
    PlaySettings& settings = fixture_.program.settings;
    WavExport job{settings, fixture_.prompts, synth, buffer.data(), sruthi.data(), beat.data(), path.string()};
    EXPECT_GT(exportWav(job, table, table.lastBlockIndex, case_.instrument, case_.droneLevel, sruthiFile), 0);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(path);
    const auto wav = parseWav(bytes);
    return wav ? wav->samples : std::vector<int16_t>{};
  }

  TakeScore score(const std::vector<int16_t>& samples) const {
    return scoreTake(piece, trackPitch(samples, fixture_.program.settings.sampleRate));
  }
  int32_t rate() const { return fixture_.program.settings.sampleRate; }

  ExpectedPiece piece;

 private:
  // The written note a text position belongs to.
  size_t noteAt(int32_t editorStart) const {
    size_t found = 0;
    for (size_t k = 0; k < piece.notes.size(); ++k)
      if (piece.notes[k].editorStart <= editorStart) found = k;
    return found;
  }

  test::CompileFixture fixture_;
  TakeCase case_;
};

std::string verdicts(const TakeScore& score) {
  std::string out;
  const auto shown = [](const std::optional<double>& value) { return value ? std::to_string(*value) : "-"; };
  for (const NoteVerdict& v : score.notes)
    out += std::string(verdictName(v.verdict)) + "(" + shown(v.pitchErrorCents) + " c, " + shown(v.onsetErrorMs) +
           " ms, " + shown(v.contourDistance) + ") ";
  return out;
}

int32_t cents(int32_t pitch, double by) { return static_cast<int32_t>(std::lround(pitch * std::exp2(by / 1200.0))); }

// A singer following the written contour: vibrato, breath noise and a level that drifts.
std::vector<int16_t> voiceLike(const ExpectedPiece& piece, int32_t rate, double vibratoCents = 20.0,
                               bool followContour = true) {
  std::mt19937 random(7);
  std::normal_distribution<double> breath(0.0, 1.0);
  const auto length = static_cast<size_t>(piece.lengthSeconds * rate);
  std::vector<int16_t> samples(length);
  double phase = 0.0;
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / rate;
    const ExpectedNote* note = nullptr;
    for (const ExpectedNote& n : piece.notes)
      if (t >= n.onsetSeconds && t < n.endSeconds) note = &n;
    const double written = followContour ? expectedCentsAt(piece, t) : (note ? note->cents : NAN);
    if (std::isnan(written) || !note) {
      samples[i] = static_cast<int16_t>(60.0 * breath(random));
      continue;
    }
    const double sung = written + vibratoCents * std::sin(2.0 * M_PI * 5.5 * t);
    phase += 2.0 * M_PI * piece.saHz * std::exp2(sung / 1200.0) / rate;
    const double level = 6000.0 * (1.0 + 0.4 * std::sin(2.0 * M_PI * 0.3 * t));
    const double tone = std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.25 * std::sin(3.0 * phase);
    samples[i] = static_cast<int16_t>(std::clamp(level * tone + 300.0 * breath(random), -32000.0, 32000.0));
  }
  return samples;
}

class TakeScoring : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeScoring, ExactRenderIsGoodEverywhere) {
  Take take(GetParam());
  ASSERT_GE(take.piece.notes.size(), 4u);
  const TakeScore score = take.score(take.render());
  EXPECT_EQ(score.count(Verdict::Good), static_cast<int>(score.notes.size())) << verdicts(score);
}

TEST_P(TakeScoring, OneNoteSharpIsFlaggedThereAlone) {
  Take take(GetParam());
  const size_t shifted = 2;
  const TakeScore score = take.score(
      take.render([&](size_t note, int32_t pitch) { return note == shifted ? cents(pitch, 30.0) : pitch; }));
  for (const NoteVerdict& v : score.notes) {
    if (v.index == static_cast<int>(shifted)) {
      EXPECT_NE(v.verdict, Verdict::Good) << verdicts(score);
      if (v.pitchErrorCents) {
        EXPECT_NEAR(*v.pitchErrorCents, 30.0, 10.0);
      }
    } else {
      EXPECT_EQ(v.verdict, Verdict::Good) << "note " << v.index << ": " << verdicts(score);
    }
  }
  EXPECT_EQ(worstNotes(score, 5).front().index, static_cast<int>(shifted));
}

TEST_P(TakeScoring, DelayedTakeReportsTheDelay) {
  Take take(GetParam());
  std::vector<int16_t> samples = take.render();
  samples.insert(samples.begin(), static_cast<size_t>(0.080 * take.rate()), 0);
  const TakeScore score = take.score(samples);
  int timed = 0;
  for (const NoteVerdict& v : score.notes) {
    EXPECT_NE(v.verdict, Verdict::Missing);
    if (!v.onsetErrorMs) continue;
    ++timed;
    EXPECT_NEAR(*v.onsetErrorMs, 80.0, 20.0) << "note " << v.index << ": " << verdicts(score);
    EXPECT_EQ(v.verdict, Verdict::Fair) << "note " << v.index << ": " << verdicts(score);
  }
  EXPECT_GE(timed, 2);
}

TEST_P(TakeScoring, OctaveDownIsAnOctaveError) {
  Take take(GetParam());
  const TakeScore score = take.score(take.render([](size_t, int32_t pitch) { return pitch / 2; }));
  EXPECT_EQ(score.count(Verdict::Octave), static_cast<int>(score.notes.size())) << verdicts(score);
  for (const NoteVerdict& v : score.notes) EXPECT_EQ(v.octaves, -1);
}

TEST_P(TakeScoring, SilenceAndAShortTakeLeaveNotesMissing) {
  Take take(GetParam());
  std::vector<int16_t> samples = take.render();
  const TakeScore silent = take.score(std::vector<int16_t>(samples.size(), 0));
  EXPECT_EQ(silent.count(Verdict::Missing), static_cast<int>(silent.notes.size()));
  // Cut in the middle of the last note: it and nothing before it is missing.
  const ExpectedNote& last = take.piece.notes.back();
  samples.resize(static_cast<size_t>((last.onsetSeconds + 0.01) * take.rate()));
  const TakeScore shortTake = take.score(samples);
  EXPECT_EQ(shortTake.notes.back().verdict, Verdict::Missing);
  EXPECT_EQ(shortTake.count(Verdict::Missing), 1) << verdicts(shortTake);
}

TEST_P(TakeScoring, VoiceLikeTakeStaysGood) {
  Take take(GetParam());
  const TakeScore score = take.score(voiceLike(take.piece, take.rate()));
  EXPECT_EQ(score.count(Verdict::Good), static_cast<int>(score.notes.size())) << verdicts(score);
}

INSTANTIATE_TEST_SUITE_P(Texts, TakeScoring, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContourDistance, SeparatesAKampithamFromAPlainNote) {
  Take take(kCases[2]);
  const auto shaken = std::find_if(take.piece.notes.begin(), take.piece.notes.end(),
                                   [](const ExpectedNote& n) { return n.gamakam; });
  ASSERT_NE(shaken, take.piece.notes.end());
  const auto index = static_cast<size_t>(shaken - take.piece.notes.begin());
  // Without vibrato, which a contour distance counts as much as a wrong swing.
  const TakeScore followed = take.score(voiceLike(take.piece, take.rate(), 0.0));
  const TakeScore held = take.score(voiceLike(take.piece, take.rate(), 0.0, false));
  ASSERT_TRUE(followed.notes[index].contourDistance && held.notes[index].contourDistance);
  EXPECT_EQ(followed.notes[index].verdict, Verdict::Good);
  EXPECT_NE(held.notes[index].verdict, Verdict::Good);
  EXPECT_GT(*held.notes[index].contourDistance, 3.0 * *followed.notes[index].contourDistance)
      << verdicts(followed) << "\n" << verdicts(held);
}

TEST(ContourDistance, ForgivesASwingThatComesALittleLate) {
  std::vector<double> written;
  std::vector<double> late;
  for (int f = 0; f < 100; ++f) {
    written.push_back(100.0 * std::sin(f * 0.2));
    late.push_back(100.0 * std::sin((f - 4) * 0.2));
  }
  const std::vector<double> flat(100, 0.0);
  EXPECT_LT(contourDistance(written, late, 10), 10.0);
  EXPECT_GT(contourDistance(written, flat, 10), 50.0);
  EXPECT_TRUE(std::isinf(contourDistance(written, {}, 10)));
}

}  // namespace
}  // namespace swarodi

namespace swarodi {
namespace {

struct CliOutcome {
  std::string output;
  int status;
};

CliOutcome runCli(const std::string& arguments) {
  FILE* pipe = popen((std::string(SWARODI_CLI_PATH) + " " + arguments + " 2>&1").c_str(), "r");
  std::string output;
  std::array<char, 4096> chunk{};
  while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
  return {output, WEXITSTATUS(pclose(pipe))};
}

// What a teacher runs on a folder of recordings: the render of the text scores as sung well,
// and a take that cannot be read is named in the message and fails the run.
TEST(ScoreCommand, ScoresARecordingAndRefusesWhatItCannotRead) {
  const fs::path folder = fs::temp_directory_path() / ("swarodi-score-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string text = (folder / "piece.txt").string();
  std::ofstream(text) << "sa ri ga ma pa -";
  const std::string take = (folder / "take.wav").string();
  ASSERT_EQ(runCli("render " + text + " -o " + take + " --instrument 0 --sruthi-volume 0").status, 0);

  const CliOutcome scored = runCli("score " + text + " --take " + take + " --instrument 0");
  EXPECT_EQ(scored.status, 0) << scored.output;
  EXPECT_NE(scored.output.find(R"({"result":0,"notes":[{"index":0,"text":"sa","start":0,"pitchErrorCents":)"),
            std::string::npos)
      << scored.output;
  EXPECT_NE(scored.output.find(R"("verdict":"good","octaves":0},{"index":1,"text":"ri")"), std::string::npos)
      << scored.output;
  EXPECT_NE(scored.output.find(R"("summary":{"good":5,"fair":0,"off":0,"octave":0,"missing":0},"worst":[]})"),
            std::string::npos)
      << scored.output;

  std::ofstream(folder / "notes.wav") << "not a recording";
  const struct {
    std::string arguments;
    int status;
    const char* message;
  } refusals[] = {
      {"score " + text, 2, "score needs --take TAKE.wav"},
      {"score " + text + " --take " + (folder / "absent.wav").string(), 1, "cannot read the take"},
      {"score " + text + " --take " + (folder / "notes.wav").string(), 1, "is not a 16-bit PCM WAV file"},
      {"score " + text + " --take " + folder.string(), 1, "cannot read the take"},
      {"score " + text + " --take " + take + " --good-cents 40", 2, "tighter"},
  };
  for (const auto& refusal : refusals) {
    const CliOutcome outcome = runCli(refusal.arguments);
    EXPECT_EQ(outcome.status, refusal.status) << refusal.arguments << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find(refusal.message), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("\"result\""), std::string::npos) << outcome.output;
  }
  // Without the pitch tracker's library the run fails naming the package, never aborts.
  setenv("SWARODI_MISSING_LIBRARY", SWARODI_AUBIO_SONAME, 1);
  const CliOutcome untracked = runCli("score " + text + " --take " + take + " --instrument 0");
  unsetenv("SWARODI_MISSING_LIBRARY");
  EXPECT_EQ(untracked.status, 1) << untracked.output;
  EXPECT_NE(untracked.output.find("swarodi-cli: The pitch tracking library " SWARODI_AUBIO_SONAME
                                  " is not installed (Debian package libaubio5)"),
            std::string::npos)
      << untracked.output;
  EXPECT_EQ(untracked.output.find("\"result\""), std::string::npos) << untracked.output;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace swarodi
