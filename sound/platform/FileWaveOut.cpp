#include "sound/platform/FileWaveOut.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "sound/PlaySettings.h"

namespace swarodi {

namespace {
constexpr auto kPaceStep = std::chrono::milliseconds(10);
// The next buffer is asked for while a few pace steps of this one are left, so the stream never
// runs dry between buffers and the file's clock keeps real time, as a sound card's does.
constexpr double kLeadMs = 40.0;
constexpr size_t kChunkSamples = 4096;

void putLittleEndian(unsigned char* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::vector<unsigned char> wavHeader(uint32_t dataBytes, uint32_t sampleRate) {
  std::vector<unsigned char> header(44);
  std::memcpy(header.data(), "RIFF", 4);
  putLittleEndian(&header[4], 36 + dataBytes, 4);
  std::memcpy(&header[8], "WAVEfmt ", 8);
  putLittleEndian(&header[16], 16, 4);
  putLittleEndian(&header[20], 1, 2);
  putLittleEndian(&header[22], 1, 2);
  putLittleEndian(&header[24], sampleRate, 4);
  putLittleEndian(&header[28], sampleRate * 2, 4);
  putLittleEndian(&header[32], 2, 2);
  putLittleEndian(&header[34], 16, 2);
  std::memcpy(&header[36], "data", 4);
  putLittleEndian(&header[40], dataBytes, 4);
  return header;
}
}  // namespace

FileWaveOut::FileWaveOut(std::string path, bool fast) : StreamedWaveOut(0), path_(std::move(path)), fast_(fast) {
  if (!fast_) pacer_ = std::thread([this] { pace(); });
}

FileWaveOut::~FileWaveOut() {
  if (pacer_.joinable()) {
    {
      std::lock_guard lock(pacerMutex_);
      pacerStop_ = true;
    }
    pacerWake_.notify_all();
    pacer_.join();
  }
  if (file_ != nullptr) close();
}

int FileWaveOut::queryFormat(int deviceId, int) {
  return validDeviceId(deviceId) ? device_result::kOk : device_result::kBadDeviceId;
}

int FileWaveOut::open() {
  std::lock_guard lock(fileMutex_);
  if (file_ != nullptr) return device_result::kAllocated;
  stream_.setMixRate(sampleRate());
  stream_.setLead(fast_ ? 0 : static_cast<size_t>(SampleClock(sampleRate()).samplesForMs(kLeadMs)));
  file_ = std::fopen(path_.c_str(), created_ ? "r+b" : "w+b");
  if (file_ == nullptr) return device_result::kError;
  if (!created_) {
    headerRate_ = static_cast<uint32_t>(sampleRate());
    const auto header = wavHeader(0, headerRate_);
    if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) reportWriteFailure();
    created_ = true;
  }
  std::fseek(file_, 0, SEEK_END);
  return writeFailed_ ? device_result::kError : device_result::kOk;
}

void FileWaveOut::reportWriteFailure() {
  // The device has no window to tell; the play ends at the next queue, and the reason goes here.
  if (!writeFailed_) std::fprintf(stderr, "swarodi: writing %s failed: %s\n", path_.c_str(), std::strerror(errno));
  writeFailed_ = true;
}

void FileWaveOut::handOver(size_t samples) {
  std::vector<int16_t> chunk(std::min(samples, kChunkSamples));
  while (samples > 0) {
    // Pulled and written under one lock, so that close never completes the header between them.
    std::lock_guard lock(fileMutex_);
    if (file_ == nullptr) return;
    const size_t real = stream_.pull(chunk.data(), std::min(samples, chunk.size()));
    if (real == 0) return;
    samples -= real;
    // Little-endian host: the samples are the file's bytes.
    if (std::fwrite(chunk.data(), 2, real, file_) != real) reportWriteFailure();
    dataBytes_ += 2 * real;
  }
}

void FileWaveOut::pace() {
  auto next = std::chrono::steady_clock::now();
  double owed = 0;
  std::unique_lock lock(pacerMutex_);
  while (!pacerStop_) {
    next += kPaceStep;
    pacerWake_.wait_until(lock, next, [this] { return pacerStop_; });
    if (pacerStop_) break;
    lock.unlock();
    // Samples are owed only while something is queued: a wait for the next buffer is not heard.
    if (stream_.empty() || stream_.paused()) {
      owed = 0;
    } else {
      owed += sampleRate() * std::chrono::duration<double>(kPaceStep).count();
      const auto whole = static_cast<size_t>(owed);
      owed -= static_cast<double>(whole);
      handOver(whole);
    }
    lock.lock();
  }
}

int FileWaveOut::write(WaveHeader& header) {
  {
    std::lock_guard lock(fileMutex_);
    if (file_ == nullptr) return device_result::kInvalidHandle;
    if (writeFailed_) return device_result::kError;
  }
  stream_.write(header);
  if (fast_) handOver(SIZE_MAX);
  return device_result::kOk;
}

int FileWaveOut::pause() {
  if (!isOpen()) return device_result::kInvalidHandle;
  stream_.pause();
  return device_result::kOk;
}

int FileWaveOut::restart() {
  if (!isOpen()) return device_result::kInvalidHandle;
  stream_.restart();
  if (fast_) handOver(SIZE_MAX);
  return device_result::kOk;
}

bool FileWaveOut::isOpen() {
  std::lock_guard lock(fileMutex_);
  return file_ != nullptr;
}

int FileWaveOut::reset() {
  stream_.reset();
  return device_result::kOk;
}

void FileWaveOut::completeHeader() {
  const auto header = wavHeader(static_cast<uint32_t>(dataBytes_), headerRate_);
  std::fseek(file_, 0, SEEK_SET);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size() || std::fflush(file_) != 0)
    reportWriteFailure();
}

int FileWaveOut::close() {
  // What was handed over is heard before the device goes.
  while (!fast_ && !stream_.empty() && !stream_.paused()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  stream_.clear();
  std::lock_guard lock(fileMutex_);
  if (file_ == nullptr) return device_result::kInvalidHandle;
  completeHeader();
  std::fclose(file_);
  file_ = nullptr;
  return device_result::kOk;
}

}  // namespace swarodi
