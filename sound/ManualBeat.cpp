#include "sound/ManualBeat.h"

#include <string>

namespace swarodi {

namespace {
constexpr const char* kBeatPrograms[] = {"72", "73", "75"};

// The data byte a two-digit hexadecimal text stands for; a text that is not hexadecimal gives 0.
uint32_t hexByte(const std::string& text) {
  uint32_t value = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value & 0x7F;
}

uint32_t pack(uint32_t status, uint32_t data1, uint32_t data2) {
  return status | data1 << 8 | data2 << 16;
}

int clampChoice(int index) {
  return index < 0 ? 0 : (index > 2 ? 2 : index);
}
}  // namespace

void setBeatInstrument(PlaySettings& settings, int instrumentIndex) {
  instrumentIndex = clampChoice(instrumentIndex);
  settings.beatProgram = kBeatPrograms[instrumentIndex];
  settings.beatInstrumentIndex = static_cast<int16_t>(instrumentIndex);
  settings.beatInstrumentOffset = instrumentIndex == 0 ? 36 : 0;
  applyBeatNoteRule(settings);
}

void setBeatPitch(PlaySettings& settings, int pitchIndex) {
  pitchIndex = clampChoice(pitchIndex);
  settings.beatPitchOffset = static_cast<int16_t>(12 * pitchIndex);
  settings.beatPitchIndex = static_cast<int16_t>(pitchIndex);
  applyBeatNoteRule(settings);
}

uint32_t beatProgramMessage(const PlaySettings& settings) {
  return pack(0xC0, hexByte(settings.beatProgram), 0);
}
uint32_t beatNoteOnMessage(const PlaySettings& settings) {
  return pack(0x90, hexByte(settings.beatNote), 0x75);
}
uint32_t beatNoteOffMessage(const PlaySettings& settings) {
  return pack(0x80, hexByte(settings.beatNote), 0x30);
}

}  // namespace swarodi
