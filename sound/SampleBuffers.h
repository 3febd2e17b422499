#pragma once
// The four long-lived sample buffers every play and export uses, allocated once at start-up.
// Each buffer is obtained in two steps (allocate, then lock) so that a failure names its step.
#include <cstddef>
#include <cstdint>

namespace swarodi {

constexpr size_t kRenderBufferBytes = 800010;  // the synthesizer is told 800000; 10 bytes slack
constexpr size_t kSruthiBufferAllocBytes = 360000;
constexpr size_t kBeatBufferAllocBytes = 40000;

// Where the buffers' memory comes from; tests make a chosen step fail.
class BufferMemory {
 public:
  virtual ~BufferMemory() = default;
  virtual void* allocate(size_t bytes) = 0;  // nullptr on failure
  virtual void* lock(void* block) = 0;       // the usable address, nullptr on failure
  virtual void unlock(void* block) = 0;
  virtual void release(void* block) = 0;
};

BufferMemory& systemBufferMemory();

class SampleBuffers {
 public:
  explicit SampleBuffers(BufferMemory& memory = systemBufferMemory()) : memory_(memory) {}
  ~SampleBuffers() { releaseBuffers(bufferAllocResult); }
  SampleBuffers(const SampleBuffers&) = delete;
  SampleBuffers& operator=(const SampleBuffers&) = delete;

  // 1 when all four are ready, else -1/-2 (allocate/lock renderBufferA), -3/-4 (B), -5/-6
  // (sruthi), -7/-8 (beat). Keeps the result in bufferAllocResult.
  int16_t allocateBuffers();
  // Unlocks and frees what an allocation with this result obtained; a result of 0 frees nothing.
  void releaseBuffers(int16_t allocationResult);

  int16_t* renderBufferA = nullptr;
  int16_t* renderBufferB = nullptr;
  int16_t* sruthiBuffer = nullptr;
  uint8_t* beatBuffer = nullptr;
  int16_t bufferAllocResult = 0;

 private:
  static constexpr int kBufferCount = 4;
  BufferMemory& memory_;
  void* handles_[kBufferCount]{};
};

}  // namespace swarodi
