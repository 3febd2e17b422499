#include "editing/DrillProgress.h"

#include <algorithm>
#include <cmath>

#include "sound/PlayPreparation.h"
#include "thaalam/BeatsPerMinute.h"

namespace swarodi {

DrillProgress::DrillProgress(PracticeTrack track) : track_(std::move(track)) {
  played_.assign(track_.passes.size(), false);
  for (const PracticePass& pass : track_.passes) {
    // The play puts a "-" after every thaalam mark, which moves what follows.
    std::string before = track_.text.substr(0, pass.textStart);
    const int inserted = insertMarkDashes(before, '$') + insertMarkDashes(before, '+');
    playedStarts_.push_back(pass.textStart + static_cast<size_t>(inserted));
    repeats_ = std::max(repeats_, pass.repeat + 1);
  }
  if (repeats_ > 0) passesPerRepeat_ = std::max<int>(1, static_cast<int>(track_.passes.size()) / repeats_);
}

int DrillProgress::passAt(size_t playedTextPos) const {
  const auto after = std::upper_bound(playedStarts_.begin(), playedStarts_.end(), playedTextPos);
  return static_cast<int>(after - playedStarts_.begin()) - 1;
}

void DrillProgress::heard(int pass) {
  if (pass < 0 || pass >= static_cast<int>(played_.size()) || pass == current_) return;
  // A Loop play begins the track again: the passes after the last one heard were played too.
  if (pass < current_) {
    std::fill(played_.begin() + current_, played_.end(), true);
    std::fill(played_.begin(), played_.begin() + pass, true);
  } else if (current_ >= 0)
    std::fill(played_.begin() + current_, played_.begin() + pass, true);
  else
    std::fill(played_.begin(), played_.begin() + pass, true);
  current_ = pass;
}

void DrillProgress::ended(bool playedToEnd) {
  if (playedToEnd && current_ >= 0) std::fill(played_.begin() + current_, played_.end(), true);
  current_ = -1;
}

bool DrillProgress::anythingPlayed() const {
  return std::find(played_.begin(), played_.end(), true) != played_.end();
}

std::string DrillProgress::caption(int pass, double aksharamSeconds) const {
  if (pass < 0 || pass >= static_cast<int>(track_.passes.size())) return {};
  const PracticePass& heard = track_.passes[static_cast<size_t>(pass)];
  std::string text = "Repeat " + std::to_string(heard.repeat + 1) + " of " + std::to_string(repeats_);
  const std::string dot = " \u00B7 ";
  if (passesPerRepeat_ > 1 || heard.speed != 1) text += dot + "speed " + std::to_string(heard.speed);
  text += dot + percentText(heard.tempoPercent) + " %";
  if (const std::string bpm = beatsPerMinuteText(aksharamSeconds); !bpm.empty()) text += dot + bpm;
  return text;
}

PracticeRecord DrillProgress::record(const std::string& key, const std::string& name, const std::string& date) const {
  PracticeRecord record{key, name, 0, {}, date};
  for (size_t i = 0; i < played_.size(); ++i)
    if (played_[i]) record.speeds.push_back(track_.passes[i].speed);
  std::sort(record.speeds.begin(), record.speeds.end());
  record.speeds.erase(std::unique(record.speeds.begin(), record.speeds.end()), record.speeds.end());
  for (int repeat = 0; repeat < repeats_; ++repeat) {
    bool whole = true;
    double percent = 0;
    for (size_t i = 0; i < played_.size(); ++i)
      if (track_.passes[i].repeat == repeat) {
        whole = whole && played_[i];
        percent = track_.passes[i].tempoPercent;
      }
    if (whole) record.highestPercent = std::max(record.highestPercent, percent);
  }
  return record;
}

}  // namespace swarodi
