#include "sound/VolumeWord.h"

namespace swarodi {

uint32_t volumeWord(int scrollPosition) {
  if (scrollPosition > 32767) scrollPosition = 32767;
  if (scrollPosition < -32767) scrollPosition = -32767;
  const uint32_t level =
      static_cast<uint32_t>(scrollPosition >= 0 ? 32767 - scrollPosition : 32768 - scrollPosition) & 0xFFFFu;
  return level | (level << 16);
}

}  // namespace swarodi
