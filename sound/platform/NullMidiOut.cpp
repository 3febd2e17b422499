#include "sound/platform/NullMidiOut.h"

#include <cstdio>
#include <string>

namespace swarodi {

namespace {
std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}
}  // namespace

int NullMidiOut::open() {
  log_.add("midi open");
  isOpen = openResult == 0;
  return openResult;
}

int NullMidiOut::shortMessage(uint32_t message) {
  log_.add("midi " + hex(message));
  messages.push_back(message);
  return 0;
}

int NullMidiOut::getVolume(int, uint32_t& word) {
  word = volumeWord;
  return 0;
}

int NullMidiOut::setVolume(int, uint32_t word) {
  log_.add("midi setVolume " + hex(word));
  volumeWord = word;
  return 0;
}

int NullMidiOut::close() {
  log_.add("midi close");
  isOpen = false;
  return 0;
}

}  // namespace swarodi
