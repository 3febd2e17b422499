#include "sound/platform/FileWaveIn.h"

#include <algorithm>

#include "common/RegularFileRead.h"
#include "sound/WaveOut.h"
#include "sound/synth/WavReader.h"

namespace swarodi {

int FileWaveIn::open(int32_t) {
  if (open_) return device_result::kAllocated;
  int readError = 0;
  auto wav = readWavFile(path_, readError);
  if (!wav) {
    problem_ = readError != 0 ? "cannot read " + path_ + ": " + fileErrorText(readError)
                              : path_ + " is not a 16-bit PCM WAV file";
    return readError != 0 ? device_result::kNoDriver : device_result::kBadFormat;
  }
  problem_.clear();
  rate_ = wav->sampleRate;
  samples_ = std::move(wav->samples);
  handed_ = 0;
  openedAt_ = std::chrono::steady_clock::now();
  open_ = true;
  return device_result::kOk;
}

size_t FileWaveIn::read(std::span<int16_t> out) {
  if (!open_) return 0;
  size_t heard = samples_.size();
  if (!fast_) {
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - openedAt_;
    heard = std::min(heard, static_cast<size_t>(since.count() * rate_));
  }
  const size_t count = std::min(out.size(), heard - std::min(heard, handed_));
  std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(handed_), count, out.begin());
  handed_ += count;
  return count;
}

bool FileWaveIn::pieceBegins(double pieceSeconds) {
  if (!open_ || fast_) return false;
  handed_ = 0;
  openedAt_ = std::chrono::steady_clock::now() -
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(std::max(0.0, pieceSeconds)));
  return true;
}

int FileWaveIn::close() {
  if (!open_) return device_result::kInvalidHandle;
  open_ = false;
  samples_.clear();
  return device_result::kOk;
}

}  // namespace swarodi
