#include "sound/AudioFormat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace swarodi {

AudioFormat audioFormatFor(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".flac") return AudioFormat::Flac;
  if (extension == ".ogg" || extension == ".oga") return AudioFormat::OggVorbis;
  if (extension == ".mp3") return AudioFormat::Mp3;
  return AudioFormat::Wav;
}

std::string audioFormatName(AudioFormat format) {
  switch (format) {
    case AudioFormat::Flac:
      return "FLAC";
    case AudioFormat::OggVorbis:
      return "Ogg Vorbis";
    case AudioFormat::Mp3:
      return "MP3";
    case AudioFormat::Wav:
      break;
  }
  return "WAV";
}

}  // namespace swarodi
