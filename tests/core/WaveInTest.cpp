// The sound input: the ring between the device's thread and the listener, and the inputs that
// SWARODI_AUDIO_IN chooses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include "sound/SampleRing.h"
#include "sound/WaveOut.h"
#include "sound/platform/AudioBackends.h"
#include "sound/synth/WavReader.h"

namespace swarodi {
namespace {

namespace fs = std::filesystem;

std::vector<int16_t> counting(size_t count, int16_t from = 0) {
  std::vector<int16_t> samples(count);
  std::iota(samples.begin(), samples.end(), from);
  return samples;
}

TEST(SampleRing, HandsOverInOrderAcrossItsEndAndDropsWhatDoesNotFit) {
  SampleRing ring(8);
  std::vector<int16_t> out(8);
  ring.write(counting(6));
  EXPECT_EQ(ring.read({out.data(), 4}), 4u);
  ring.write(counting(6, 6));  // wraps round the end
  EXPECT_EQ(ring.read(out), 8u);
  EXPECT_EQ(out, counting(8, 4));
  EXPECT_EQ(ring.dropped(), 0);
  ring.write(counting(11, 100));  // three too many for a reader that fell behind
  EXPECT_EQ(ring.dropped(), 3);
  EXPECT_EQ(ring.read(out), 8u);
  EXPECT_EQ(out, counting(8, 100));
  EXPECT_EQ(ring.read(out), 0u);
}

class AudioInputChoice : public ::testing::Test {
 protected:
  AudioInputChoice() {
    const std::vector<int16_t> samples = counting(22050);
    std::vector<uint8_t> bytes = wavHeader(static_cast<uint32_t>(2 * samples.size()), 22050);
    const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
    bytes.insert(bytes.end(), data, data + 2 * samples.size());
    std::ofstream(take, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  ~AudioInputChoice() override { fs::remove(take); }

  std::string take = (fs::temp_directory_path() / ("swarodi-wavein-" + std::to_string(getpid()) + ".wav")).string();
};

TEST_F(AudioInputChoice, NullHearsNothingAndAFileIsHeardAtItsOwnRate) {
  std::string error;
  const auto null = makeAudioInput("null", error);
  ASSERT_TRUE(null);
  std::vector<int16_t> out(40000);
  EXPECT_EQ(null->open(44100), device_result::kOk);
  EXPECT_EQ(null->read(out), 0u);

  const auto fast = makeAudioInput("file:" + take + ",fast", error);
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->open(44100), device_result::kOk);
  EXPECT_EQ(fast->sampleRate(), 22050);
  EXPECT_EQ(fast->read(out), 22050u);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 22050), counting(22050));
  EXPECT_TRUE(fast->ended());

  // Paced, a second of recording is not all there the moment it opens.
  const auto paced = makeAudioInput("file:" + take, error);
  ASSERT_TRUE(paced);
  ASSERT_EQ(paced->open(44100), device_result::kOk);
  EXPECT_LT(paced->read(out), 22050u);
  EXPECT_FALSE(paced->ended());
  // Sung along with a piece, it begins again with it.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  ASSERT_GT(paced->read(out), 0u);
  EXPECT_TRUE(paced->pieceBegins(0.0));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const size_t again = paced->read(out);
  ASSERT_GT(again, 0u);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(again)), counting(again));
  // Noticed late, it is as far into itself as the piece is: that much is there at once.
  EXPECT_TRUE(paced->pieceBegins(0.5));
  const size_t caughtUp = paced->read(out);
  ASSERT_GE(caughtUp, 11025u);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(caughtUp)), counting(caughtUp));
  EXPECT_FALSE(fast->pieceBegins(0.5));
}

TEST_F(AudioInputChoice, WhatCannotBeHeardIsSaidInWords) {
  std::string error;
  const auto missing = makeAudioInput("file:/nonexistent/take.wav", error);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->open(11025), device_result::kOk);
  EXPECT_NE(missing->problem().find("/nonexistent/take.wav"), std::string::npos) << missing->problem();

  std::ofstream(take) << "not a recording";
  const auto notWav = makeAudioInput("file:" + take, error);
  EXPECT_EQ(notWav->open(11025), device_result::kBadFormat);
  EXPECT_NE(notWav->problem().find("not a 16-bit PCM WAV file"), std::string::npos);

  for (const char* choice : {"file:", "microphone"}) {
    error.clear();
    EXPECT_FALSE(makeAudioInput(choice, error)) << choice;
    EXPECT_NE(error.find("SWARODI_AUDIO_IN"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace swarodi
