#include "sound/SampleBuffers.h"

#include <cstdlib>

namespace swarodi {

namespace {
class SystemBufferMemory : public BufferMemory {
 public:
  void* allocate(size_t bytes) override { return std::calloc(1, bytes); }
  void* lock(void* block) override { return block; }
  void unlock(void*) override {}
  void release(void* block) override { std::free(block); }
};

constexpr size_t kBufferBytes[] = {kRenderBufferBytes, kRenderBufferBytes, kSruthiBufferAllocBytes,
                                   kBeatBufferAllocBytes};
}  // namespace

BufferMemory& systemBufferMemory() {
  static SystemBufferMemory memory;
  return memory;
}

int16_t SampleBuffers::allocateBuffers() {
  void* addresses[kBufferCount]{};
  for (int i = 0; i < kBufferCount; ++i) {
    handles_[i] = memory_.allocate(kBufferBytes[i]);
    if (handles_[i] == nullptr) return bufferAllocResult = static_cast<int16_t>(-(2 * i + 1));
    addresses[i] = memory_.lock(handles_[i]);
    if (addresses[i] == nullptr) return bufferAllocResult = static_cast<int16_t>(-(2 * i + 2));
  }
  renderBufferA = static_cast<int16_t*>(addresses[0]);
  renderBufferB = static_cast<int16_t*>(addresses[1]);
  sruthiBuffer = static_cast<int16_t*>(addresses[2]);
  beatBuffer = static_cast<uint8_t*>(addresses[3]);
  return bufferAllocResult = 1;
}

void SampleBuffers::releaseBuffers(int16_t allocationResult) {
  // Buffer i was allocated when the result is 1 or a failure at a later step (-(2i+2) is its lock).
  int allocated = 0;
  if (allocationResult == 1)
    allocated = kBufferCount;
  else if (allocationResult < 0)
    allocated = (-allocationResult) / 2;
  for (int i = 0; i < allocated; ++i) {
    memory_.unlock(handles_[i]);
    memory_.release(handles_[i]);
    handles_[i] = nullptr;
  }
  renderBufferA = renderBufferB = sruthiBuffer = nullptr;
  beatBuffer = nullptr;
  bufferAllocResult = 0;
}

}  // namespace swarodi
