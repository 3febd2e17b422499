// make-sounds OUTPUT_FOLDER: writes the tone tables, the thirteen drones and the beat sound file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound/PlaySettings.h"
#include "sound/synth/DroneLoop.h"
#include "sound/synth/WavReader.h"
#include "sound/synth/tools/SoundRecipes.h"

namespace {
using namespace swarodi;
namespace fs = std::filesystem;

constexpr int32_t kBeatSlotBytes = 6000;  // one sruthi's stroke; offsets are 6000 x sruthi + 6044

bool writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path partial = path.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      return false;
  }
  std::error_code error;
  fs::rename(partial, path, error);
  return !error;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes = wavHeader(static_cast<uint32_t>(samples.size() * 2));
  for (const int16_t s : samples) {
    bytes.push_back(static_cast<uint8_t>(s & 0xFF));
    bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  return bytes;
}

double middleSaHz(int sruthiIndex) {
  return sruthiEntry(sruthiIndex).pitch / 20.0;
}

// Slot k (k = 0..11) holds sruthi k - 1 at byte 44 + 6000 k. Sruthi -2, whose offset comes out
// negative, is counted from the file's end and so sits in a last slot after 22 silent samples.
std::vector<int16_t> beatSoundData() {
  constexpr int32_t slotSamples = kBeatSlotBytes / 2;
  std::vector<int16_t> data;
  for (int sruthi = -1; sruthi <= kMaxSruthiIndex; ++sruthi) {
    const auto stroke = sounds::beatStroke(middleSaHz(sruthi), slotSamples);
    data.insert(data.end(), stroke.begin(), stroke.end());
  }
  const int32_t lowest = slotSamples - 22;
  data.insert(data.end(), 22, 0);
  const auto stroke = sounds::beatStroke(middleSaHz(-2), lowest);
  data.insert(data.end(), stroke.begin(), stroke.end());
  return data;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-sounds OUTPUT_FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  bool ok = writeBytes(folder / "vnm16f.tbn", encodeToneTable(sounds::veenaTable())) &&
            writeBytes(folder / "flm16.tbn", encodeToneTable(sounds::flute1Table())) &&
            writeBytes(folder / "flhhm5.tbn", encodeToneTable(sounds::flute2Table())) &&
            writeBytes(folder / "tlpa2.tbn", encodeToneTable(sounds::harpTable())) &&
            writeBytes(folder / "talsnd10.wav", wavFile(beatSoundData()));
  for (int sruthi = kMinSruthiIndex; ok && sruthi <= kMaxSruthiIndex; ++sruthi)
    ok = writeBytes(folder / sruthiEntry(sruthi).file,
                    wavFile(sounds::droneSamples(middleSaHz(sruthi), DroneLoop::kCrossfadeSamples)));
  if (!ok) {
    std::cerr << "make-sounds: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
