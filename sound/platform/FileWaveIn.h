#pragma once
// A recording standing in for the microphone: a 16-bit PCM WAV file, heard from the moment of
// open at real-time pace (as a singer would be), again from its start once the piece it is sung
// along with begins, or all at once when fast. It keeps its own rate.
#include <chrono>
#include <string>
#include <vector>

#include "sound/WaveIn.h"

namespace swarodi {

class FileWaveIn : public WaveIn {
 public:
  FileWaveIn(std::string path, bool fast) : path_(std::move(path)), fast_(fast) {}

  int open(int32_t sampleRate) override;
  int32_t sampleRate() const override { return rate_; }
  size_t read(std::span<int16_t> out) override;
  bool pieceBegins(double pieceSeconds) override;
  bool ended() const override { return open_ && handed_ >= samples_.size(); }
  std::string problem() const override { return problem_; }
  int close() override;

 private:
  std::string path_;
  bool fast_;
  bool open_ = false;
  int32_t rate_ = 0;
  std::vector<int16_t> samples_;
  size_t handed_ = 0;
  std::chrono::steady_clock::time_point openedAt_;
  std::string problem_;
};

}  // namespace swarodi
