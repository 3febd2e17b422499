#pragma once
// The kinds of file an export can write, told apart by the file name's extension.
#include <string>

namespace swarodi {

enum class AudioFormat { Wav, Flac, OggVorbis, Mp3 };

// By the extension, in any case; any other name is written as WAV, as it always was.
AudioFormat audioFormatFor(const std::string& path);
// "FLAC", "Ogg Vorbis", ... for messages.
std::string audioFormatName(AudioFormat format);

}  // namespace swarodi
