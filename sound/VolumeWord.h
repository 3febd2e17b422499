#pragma once
#include <cstdint>

namespace swarodi {

// The volume word for a volume scroll position -32767 (loudest) .. 32767 (silent): the 16-bit
// level in both halves (low half left channel, high half right).
uint32_t volumeWord(int scrollPosition);

}  // namespace swarodi
