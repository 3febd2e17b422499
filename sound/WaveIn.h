#pragma once
// The sound input as the practice listens to it: once open it hands over 16-bit mono samples in
// the order they were heard. Backends live in sound/platform; a device's own thread only copies
// samples into a SampleRing, and the listener reads them from its own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace swarodi {

class WaveIn {
 public:
  virtual ~WaveIn() = default;

  // Starts listening, asking for this rate (a file keeps its own): a device_result code.
  virtual int open(int32_t sampleRate) = 0;
  // The rate the samples come at once open.
  virtual int32_t sampleRate() const = 0;
  // What has been heard since the last read, at most out.size() samples.
  virtual size_t read(std::span<int16_t> out) = 0;
  // Samples the device heard but nobody read in time.
  virtual int64_t droppedSamples() const { return 0; }
  // How long after it is heard a sample can be read, as the device tells it.
  virtual double latencySeconds() const { return 0.0; }
  // Told once the piece being sung along with is first heard, `pieceSeconds` into it: a recording
  // standing in for the singer begins again, as far into itself, as a singer would begin with
  // the piece even when the listener noticed it late. True when it did: what it has sung of the
  // piece so far can be read at once.
  virtual bool pieceBegins(double /*pieceSeconds*/) { return false; }
  // Nothing more will come: a file's end.
  virtual bool ended() const { return false; }
  // Why the last open failed, in words for a message.
  virtual std::string problem() const { return {}; }
  virtual int close() = 0;
};

}  // namespace swarodi
