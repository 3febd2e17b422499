// The readers of outside bytes: tone tables, wave files and blocks of the BlockTable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "SynthTestSupport.h"
#include "sound/synth/BlockReader.h"
#include "sound/synth/LittleEndian.h"
#include "sound/synth/ToneTable.h"
#include "sound/synth/WavReader.h"

namespace swarodi::test {
namespace {

ToneTableData smallTable() {
  ToneTableData table;
  table.family = ToneFamily::Wind;
  table.voiceCount = 2;
  table.harmonicCount = 3;
  for (int i = 0; i < 2 * kToneBandCount; ++i) {
    ToneBandRecipe band;
    band.parameters.fill(static_cast<float>(i));
    band.spectrumA = {1.0f, 0.5f, -0.25f};
    band.spectrumB = {0.0f, 0.1f, static_cast<float>(i) / 10};
    table.bands.push_back(band);
  }
  return table;
}

// Rewrites the checksum, so that a value check is reached.
void reseal(std::vector<uint8_t>& bytes) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i + 4 < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 16777619u;
  std::vector<uint8_t> tail;
  le::put32(tail, hash);
  std::copy(tail.begin(), tail.end(), bytes.end() - 4);
}

TEST(ToneTableFormat, RoundTripsAndRejectsDamage) {
  const auto bytes = encodeToneTable(smallTable());
  ToneTableData read;
  ASSERT_EQ(parseToneTable(bytes, read), 0);
  EXPECT_EQ(read.family, ToneFamily::Wind);
  EXPECT_EQ(read.band(1, 4).spectrumB[2], 0.9f);
  EXPECT_EQ(read.band(1, 4).parameters[11], 9.0f);

  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    int32_t expected;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, tone_table_error::kNotATable},
      {"magic", [](auto& b) { b[0] = 'X'; }, tone_table_error::kNotATable},
      {"version", [](auto& b) { b[4] = 9; }, tone_table_error::kNotATable},
      {"band count", [](auto& b) { b[10] = 4; }, tone_table_error::kNotATable},
      {"harmonic count beyond the bytes", [](auto& b) { b[12] = 200; }, tone_table_error::kNotATable},
      {"one byte short", [](auto& b) { b.pop_back(); }, tone_table_error::kNotATable},
      {"a flipped bit", [](auto& b) { b[40] ^= 1; }, tone_table_error::kChecksum},
      {"not a number",
       [&](auto& b) {
         std::memcpy(b.data() + 16, &nan, 4);
         reseal(b);
       },
       tone_table_error::kBadValue},
  };
  for (const Case& c : cases) {
    auto damaged = bytes;
    c.damage(damaged);
    EXPECT_EQ(parseToneTable(damaged, read), c.expected) << c.what;
  }
}

std::vector<uint8_t> wavWith(uint16_t channels, uint16_t bits, const std::vector<int16_t>& samples, bool extraChunk) {
  std::vector<uint8_t> b(std::begin("RIFF"), std::begin("RIFF") + 4);
  le::put32(b, 0);
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  if (extraChunk) {
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    le::put32(b, 3);
    b.insert(b.end(), {1, 2, 3, 0});  // odd length, padded
  }
  b.insert(b.end(), {'f', 'm', 't', ' '});
  le::put32(b, 16);
  le::put16(b, 1);
  le::put16(b, channels);
  le::put32(b, 11025);
  le::put32(b, 11025u * 2 * channels);
  le::put16(b, static_cast<uint16_t>(2 * channels));
  le::put16(b, bits);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  le::put32(b, static_cast<uint32_t>(samples.size() * 2));
  for (const int16_t s : samples) le::put16(b, static_cast<uint16_t>(s));
  return b;
}

TEST(WavReading, ReadsMonoAndStereoPcmAndRefusesTheRest) {
  const auto mono = parseWav(wavWith(1, 16, {1, -2, 300}, false));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->samples, (std::vector<int16_t>{1, -2, 300}));
  const auto stereo = parseWav(wavWith(2, 16, {100, 300, -10, -30}, true));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->samples, (std::vector<int16_t>{200, -20}));

  auto overlong = wavWith(1, 16, {5, 6, 7}, false);
  overlong[40] = 0xFF;  // the data chunk claims far more than the file holds
  const auto cut = parseWav(overlong);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples.size(), 3u);

  EXPECT_FALSE(parseWav(wavWith(1, 8, {1, 2}, false)));
  EXPECT_FALSE(parseWav(std::vector<uint8_t>{'R', 'I', 'F', 'F'}));
  const auto header = wavHeader(0);
  EXPECT_EQ(header.size(), 44u);
  ASSERT_TRUE(parseWav(header));
  EXPECT_TRUE(parseWav(header)->samples.empty());
}

TEST(BlockReading, ReadsEntriesAndRefusesMalformedBlocks) {
  BlockContent content;
  const std::vector<int32_t> good{147 + 3, 150, 7, 152, 301, 5233, 500, 80, 5873, 432, 149};
  ASSERT_EQ(readBlock(std::span(good).subspan(3), content), 0);
  ASSERT_EQ(content.entries.size(), 1u);
  EXPECT_EQ(content.entries[0].toneWord, 301);
  EXPECT_EQ(content.durationUnits, 1012);
  EXPECT_EQ(content.notes[1].glideUnits, 0);

  struct Case {
    const char* what;
    std::vector<int32_t> words;
    int32_t expected;
  };
  const Case cases[] = {
      {"the table's end", {139, 139}, block_error::kTableEnd},
      {"a mark inside the block", {150, 10, 146, 150, 10, 149}, block_error::kBadWord},
      {"an unknown word", {171, 0, 149}, block_error::kBadWord},
      {"no block end", {150, 10}, block_error::kRunsOff},
      {"a note phrase cut short", {153, 0, 5233, 10, 80, 5873}, block_error::kRunsOff},
      {"a negative rest", {150, -1, 149}, block_error::kBadValue},
      {"a negative glide", {152, 0, 5233, 10, -80, 5873, 10, 149}, block_error::kBadValue},
      {"a zero pitch", {151, 0, 0, 10, 149}, block_error::kBadValue},
      {"a steady part of hours", {151, 0, 5233, 2000000000, 149}, block_error::kBadValue},
      {"nothing", {}, block_error::kRunsOff},
  };
  for (const Case& c : cases) EXPECT_EQ(readBlock(c.words, content), c.expected) << c.what;
}

}  // namespace
}  // namespace swarodi::test
