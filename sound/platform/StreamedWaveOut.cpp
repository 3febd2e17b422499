#include "sound/platform/StreamedWaveOut.h"

namespace swarodi {

int StreamedWaveOut::getVolume(int deviceId, uint32_t& volumeWord) {
  if (!validDeviceId(deviceId)) return device_result::kBadDeviceId;
  volumeWord = volumeWord_;
  return device_result::kOk;
}

int StreamedWaveOut::setVolume(int deviceId, uint32_t volumeWord) {
  if (!validDeviceId(deviceId)) return device_result::kBadDeviceId;
  volumeWord_ = volumeWord;
  stream_.setGain(volumeWord);
  return device_result::kOk;
}

int StreamedWaveOut::prepareHeader(WaveHeader& header) {
  if (header.data == nullptr && header.bufferLength != 0) return device_result::kError;
  header.flags.fetch_or(WaveHeader::kPrepared);
  return device_result::kOk;
}

int StreamedWaveOut::unprepareHeader(WaveHeader& header) {
  if ((header.flags.load() & WaveHeader::kPrepared) != 0 && !header.done()) return device_result::kStillPlaying;
  header.flags.fetch_and(~WaveHeader::kPrepared);
  return device_result::kOk;
}

}  // namespace swarodi
