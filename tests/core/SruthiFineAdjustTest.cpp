// The sruthi fine adjustment: the ratio, what OK does to the pitch numbers, the captions and the
// temporary drone at +60, -60 and 0, the dialog's load and scroll texts, and the trial note.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/ProgramFolders.h"
#include "common/Prompts.h"
#include "sound/SruthiFineAdjust.h"
#include "sound/TempSruthiFile.h"

using namespace swarodi;
namespace fs = std::filesystem;

namespace {
class FineAdjustTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("swarodi-fine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCache_ = old;
    ::setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    if (oldCache_)
      ::setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }
  fs::path folder_;
  std::optional<std::string> oldCache_;
};

// Flute 1 at sruthi index 2, as the window starts without a settings file.
PlaySettings flute() {
  PlaySettings settings;
  settings.instrumentCode = 3;
  settings.sruthiIndex = 2;
  setPitchReference(settings, 2, 3);
  return settings;
}

FineAdjustDialogState scrolledTo(const PlaySettings& settings, int cents) {
  std::string status;
  FineAdjustDialogState state = loadFineAdjust(settings, status);
  fineAdjustScrolled(state, cents);
  return state;
}
}  // namespace

TEST_F(FineAdjustTest, OkMovesThePitchAndNamesTheAdjustment) {
  struct Case {
    int cents;
    bool tempFile;
    float ratio;
    int16_t pitchReference;
    const char* suffix;
    const char* label;
    bool fileWritten;
  };
  const Case cases[] = {
      {60, true, 1.03526f, 2527, "+", "Sruthi Adjust  60 cents Up", true},
      {-60, true, 0.96594f, 2708, "-", "Sruthi Adjust -60 cents Down", true},
      {60, false, 1.03526f, 2527, "+", "Sruthi Adjust  60 cents Up", false},
      {0, true, 1.0f, 2616, "", "Sruthi Adjust  0 cents", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    PlaySettings settings = flute();
    RecordingPrompts prompts;
    const FineAdjustOutcome outcome = confirmFineAdjust(settings, scrolledTo(settings, c.cents), c.tempFile, prompts);
    EXPECT_NEAR(settings.fineTuneRatio, c.ratio, 1e-5) << c.cents;
    EXPECT_EQ(settings.fineTuneSruthi, 2);
    EXPECT_EQ(settings.pitchReference, c.pitchReference) << c.cents;
    EXPECT_EQ(outcome.sruthiMenuSuffix, c.suffix) << c.cents;
    EXPECT_EQ(outcome.sruthiAdjustLabel, c.label) << c.cents;
    EXPECT_EQ(fs::exists(tempSruthiFilePath()), c.fileWritten) << c.cents << " " << c.tempFile;
    EXPECT_EQ(settings.tempSruthiRatio, c.fileWritten ? settings.fineTuneRatio : 0.0f);
    EXPECT_TRUE(prompts.shown.empty());
    // Instrument and sruthi choices keep dividing by the ratio.
    setPitchReference(settings, 2, 3);
    EXPECT_EQ(settings.pitchReference, c.pitchReference);
  }
}

TEST_F(FineAdjustTest, PlusSixtyWritesAShorterDrone) {
  PlaySettings settings = flute();
  RecordingPrompts prompts;
  confirmFineAdjust(settings, scrolledTo(settings, 60), true, prompts);
  const auto source = fs::file_size(dataFile(sruthiEntry(2).file));
  const auto written = fs::file_size(tempSruthiFilePath());
  EXPECT_NEAR(static_cast<double>(written) / source, 1 / 1.03526, 0.002);
}

TEST_F(FineAdjustTest, ReopeningAndReconfirmingKeepsThePitch) {
  PlaySettings settings = flute();
  RecordingPrompts prompts;
  confirmFineAdjust(settings, scrolledTo(settings, 60), false, prompts);
  std::string status;
  FineAdjustDialogState reopened = loadFineAdjust(settings, status);
  EXPECT_EQ(reopened.position, 60);
  EXPECT_EQ(status, "Adjusted Cents 60");
  confirmFineAdjust(settings, reopened, false, prompts);
  EXPECT_EQ(settings.pitchReference, 2527);

  // At another sruthi the dialog opens at 0, and OK there takes the adjustment off the notes.
  settings.sruthiIndex = 5;
  FineAdjustDialogState elsewhere = loadFineAdjust(settings, status);
  EXPECT_EQ(elsewhere.position, 0);
  EXPECT_EQ(status, "");
  confirmFineAdjust(settings, elsewhere, false, prompts);
  EXPECT_EQ(settings.fineTuneRatio, 1.0f);
  EXPECT_EQ(settings.pitchReference, 2616);
}

TEST(FineAdjust, ScrollTexts) {
  FineAdjustDialogState state;
  EXPECT_EQ(fineAdjustScrolled(state, 5), "Adjusted cents 5 (Up)");
  EXPECT_EQ(fineAdjustScrolled(state, -5), "Adjusted cents -5 (Down)");
  EXPECT_EQ(fineAdjustScrolled(state, 0), "Adjusted cents 0 ");
  EXPECT_FLOAT_EQ(state.trialRatio, 1.0f);
}

TEST(FineAdjust, TrialNoteTable) {
  struct Case {
    bool flute;
    int cents;
    int32_t pitch;
    const char* drone;
  };
  const Case cases[] = {{true, 0, 5233, "sr1e2.wav"},
                        {false, 0, 1308, "sr5.wav"},
                        {true, 60, 5418, "sr1e2.wav"},
                        {false, -60, 1264, "sr5.wav"}};
  for (const Case& c : cases) {
    PlaySettings settings;
    setPitchReference(settings, 0, 3);
    BlockTable table;
    EXPECT_EQ(writeTrialNote(table, settings, fineTuneRatioFor(c.cents), c.flute), c.drone);
    EXPECT_EQ((std::vector<int32_t>(table.words.begin(), table.words.begin() + 6)),
              (std::vector<int32_t>{151, 0, c.pitch, 2000, 149, 139}))
        << c.cents;
    EXPECT_EQ(table.blockStart[1], 5);
  }
}
