// Any words where a block should be: the synthesizer must answer with samples or an error code,
// never read outside the words or write outside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sound/PlaySettings.h"
#include "sound/synth/ToneSynth.h"
#include "sound/synth/ToneTable.h"

namespace {
swarodi::ToneSynth* synths[2] = {nullptr, nullptr};  // one per family, so tables are built once
std::vector<int16_t> sruthi(swarodi::kSruthiBufferBytes / 2);
std::vector<uint8_t> beats(swarodi::kBeatBufferBytes);
std::vector<int16_t> output(swarodi::kRenderCapacityBytes / 2);

// A small table of each family, written once; the data folder may not exist in a fuzz build.
std::string writeTable(swarodi::ToneFamily family) {
  swarodi::ToneTableData table;
  table.family = family;
  table.harmonicCount = 4;
  for (int band = 0; band < swarodi::kToneBandCount; ++band) {
    swarodi::ToneBandRecipe recipe;
    recipe.parameters = {0.3f, 1.0f, 0.1f, 0.5f, 3.0f, 20.0f, 5.0f, 0.3f, 0.1f, 4.0f, 10.0f, 0.2f};
    recipe.spectrumA = {1.0f, 0.5f, 0.25f, 0.1f};
    recipe.spectrumB = {1.0f, 0.8f, 0.6f, 0.4f};
    table.bands.push_back(recipe);
  }
  const auto bytes = swarodi::encodeToneTable(table);
  const auto path = std::filesystem::temp_directory_path() /
                    (family == swarodi::ToneFamily::Wind ? "fuzz-wind.tbn" : "fuzz-plucked.tbn");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string wind = writeTable(swarodi::ToneFamily::Wind);
  static const std::string plucked = writeTable(swarodi::ToneFamily::PluckedString);
  if (size < 1) return 0;
  const bool useWind = data[0] & 1;
  swarodi::ToneSynth*& synth = synths[useWind ? 1 : 0];
  if (synth == nullptr) synth = new swarodi::ToneSynth;
  synth->loadtonetab16((useWind ? wind : plucked).c_str(), "", sruthi.data(), useWind ? 3 : 0, 0);
  std::vector<int32_t> words((size - 1) / 4);
  if (!words.empty()) std::memcpy(words.data(), data + 1, words.size() * 4);
  swarodi::PlaySettings s;
  for (int block = 0; block < 2; ++block)
    synth->synblock16(words, output.data(), 20000, sruthi.data(), beats.data(), s.sampleRate, 3, 10, s.echoCount,
                      s.echoDelays.data(), s.echoStrengths.data(), s.beatCount, s.samplesPerAksharam,
                      s.beatPattern.data(), s.beatSoundFile.c_str(), s.beatSoundOffsets.data(),
                      s.beatSoundLengths.data(), s.beatVolumes.data(), s.synthOption, block == 0, 0);
  synth->syntail16(output.data(), 20000, sruthi.data(), s.sampleRate, 10, s.echoCount, s.echoDelays.data(),
                   s.echoStrengths.data());
  return 0;
}
