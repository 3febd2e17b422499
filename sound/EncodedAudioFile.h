#pragma once
// A compressed export file, encoded on the descriptor of a ReplacingFile: a failure at any step
// leaves the target as it was and no temporary file behind.
#include <cstdint>
#include <optional>
#include <string>

#include "common/ReplacingFile.h"
#include "sound/AudioFormat.h"

struct sf_private_tag;

namespace swarodi {

class EncodedAudioFile {
 public:
  // quality 0 (smallest) to 1 (best) for the lossy formats; the library's default when empty.
  EncodedAudioFile(std::string targetPath, AudioFormat format, int32_t sampleRate,
                   std::optional<double> quality = std::nullopt);
  ~EncodedAudioFile();
  EncodedAudioFile(const EncodedAudioFile&) = delete;
  EncodedAudioFile& operator=(const EncodedAudioFile&) = delete;

  // Each returns an empty text on success, else the message to show; after a failure the
  // temporary file is gone and every later call fails.
  std::string create();
  std::string append(const int16_t* samples, int32_t count);
  std::string complete();
  // Removes the temporary file; the target stays as it was.
  void abandon();

 private:
  std::string fail(const std::string& reason);

  std::string targetPath_;
  AudioFormat format_;
  int32_t sampleRate_;
  std::optional<double> quality_;
  ReplacingFile replacing_;
  sf_private_tag* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace swarodi
