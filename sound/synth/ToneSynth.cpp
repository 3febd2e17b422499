// Placeholder renderer: silence of each block's length, until the instrument models land.
#include "sound/synth/ToneSynth.h"

#include <algorithm>

#include "notation/BlockTable.h"

namespace swarodi {

struct ToneSynth::Engine {};

ToneSynth::ToneSynth() : engine_(new Engine) {}
ToneSynth::~ToneSynth() { delete engine_; }

int32_t ToneSynth::loadtonetab16(const char*, const char*, int16_t*, int32_t, int32_t) { return 0; }

int32_t ToneSynth::synblock16(std::span<const int32_t> words, int16_t* out, int32_t capacity, int16_t*, uint8_t*,
                              int32_t sampleRate, int32_t, int32_t, int32_t, const int16_t*, const float*, int32_t,
                              float, const int32_t*, const char*, const int32_t*, const int32_t*, const int32_t*,
                              int32_t, int32_t, int32_t) {
  if (words.empty() || words[0] == word::kTableEnd) return -1;
  int64_t units = 0;
  size_t i = 0;
  while (i < words.size() && words[i] != word::kBlockEnd) {
    const int32_t header = words[i];
    if (header == word::kRest && i + 1 < words.size()) {
      units += words[i + 1];
      i += 2;
    } else if (header > word::kRest && header <= word::kMaxNoteHeader) {
      const int n = header - word::kRest;
      for (int k = 0; k < n; ++k) {
        const size_t at = i + 2 + 3 * k;
        if (at + 1 < words.size()) units += words[at + 1];
        if (k + 1 < n && at + 2 < words.size()) units += words[at + 2];
      }
      i += 3 * n + 1;
    } else {
      return -2;
    }
  }
  const int64_t samples = std::min<int64_t>(units * sampleRate / 1600, capacity / 2);
  std::fill(out, out + samples, int16_t{0});
  return static_cast<int32_t>(samples);
}

}  // namespace swarodi
