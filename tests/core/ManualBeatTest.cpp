#include <gtest/gtest.h>

#include "sound/ManualBeat.h"

namespace swarodi {
namespace {

TEST(ManualBeat, InstrumentPitchAndSruthiGiveProgramNoteAndMessages) {
  struct Case {
    int instrument, pitch, sruthi;
    std::string program, note;
    uint32_t programChange, noteOn, noteOff;
  };
  const std::vector<Case> cases{
      {0, 2, 2, "72", "6E", 0x72C0, 0x756E90, 0x306E80},   // Bell High
      {1, 0, 2, "73", "32", 0x73C0, 0x753290, 0x303280},   // Wood Low
      {2, 1, 2, "75", "3E", 0x75C0, 0x753E90, 0x303E80},   // Drum Medium
      {0, 2, 10, "72", "72", 0x72C0, 0x757290, 0x307280},  // capped at 114
      {1, 0, -2, "73", "2E", 0x73C0, 0x752E90, 0x302E80},  // the lowest note
  };
  for (const Case& c : cases) {
    PlaySettings settings;
    settings.sruthiIndex = static_cast<int16_t>(c.sruthi);
    setBeatInstrument(settings, c.instrument);
    setBeatPitch(settings, c.pitch);
    EXPECT_EQ(settings.beatProgram, c.program);
    EXPECT_EQ(settings.beatNote, c.note);
    EXPECT_EQ(beatProgramMessage(settings), c.programChange);
    EXPECT_EQ(beatNoteOnMessage(settings), c.noteOn);
    EXPECT_EQ(beatNoteOffMessage(settings), c.noteOff);
  }
}

}  // namespace
}  // namespace swarodi
