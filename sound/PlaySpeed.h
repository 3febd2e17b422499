#pragma once
// The speed a play is heard at against its written tempo, as a percentage: the window asks for a
// new one while the play runs, the driver takes it up at the next aksharam boundary it has not yet
// rendered. The table, the document and Save Wav keep the written tempo.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swarodi {

struct SpeedChange {
  int64_t deviceSample = 0;  // the first sample heard at the new speed, by the device's count
  int percent = 100;
};

struct PlaySpeed {
  static constexpr int kWritten = 100;
  static constexpr int kStep = 5;
  static constexpr int kSlowest = 50;
  static constexpr int kFastest = 200;

  // Set while the window can change this play's speed; only then is it rendered in pieces.
  bool adjustable = false;
  int requested = kWritten;  // what the window asked for last
  int heard = kWritten;      // what the driver plays now
  std::vector<SpeedChange> changes;  // this play's, in order

  // At the start of every play: as written.
  void restart();
  void request(int percent);
  void slower() { request(requested - kStep); }
  void faster() { request(requested + kStep); }
  bool waiting() const { return requested != heard; }
  bool changedThisPlay() const { return !changes.empty() || waiting(); }
};

// Heard units of time for each written one.
inline double heardScale(int percent) { return static_cast<double>(PlaySpeed::kWritten) / percent; }

// The box's value (hundredths of a second per note) heard for a written one at a speed.
double heardHundredths(double writtenHundredths, int percent);
// The speed that makes a written tempo sound as the typed one, within the limits; empty for a
// value that is no tempo.
std::optional<int> speedForHundredths(double writtenHundredths, double typedHundredths);
// The same for what was typed into the box: its hundredths, or a "60 bpm".
std::optional<int> speedForTypedTempo(std::string_view typed, double writtenHundredths, int notesPerAksharam);
// The box's text for a tempo: whole hundredths, or tenths where it has them.
std::string tempoBoxText(double hundredths);

}  // namespace swarodi
