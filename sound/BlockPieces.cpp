#include "sound/BlockPieces.h"

#include <algorithm>
#include <cmath>

#include "notation/BlockTable.h"

namespace swarodi {

namespace {
constexpr size_t kMaxEntryNotes = word::kMaxNoteHeader - word::kRest;

// One stretch of a phrase's pitch line in written units: steady when the pitches are equal.
struct Segment {
  int64_t start;
  int64_t end;
  int32_t fromPitch;
  int32_t toPitch;
  bool glide;
};

int32_t pitchAt(const Segment& s, int64_t t) {
  if (!s.glide || s.end <= s.start) return s.fromPitch;
  const double f = static_cast<double>(t - s.start) / static_cast<double>(s.end - s.start);
  return std::max<int32_t>(1, static_cast<int32_t>(std::lround(s.fromPitch + f * (s.toPitch - s.fromPitch))));
}

struct Note {
  int32_t pitch;
  int64_t steadyFrom, steadyTo;  // written units
  int64_t glideFrom, glideTo;
};
}  // namespace

int64_t pieceEnd(const BlockContent& block, int64_t from, int64_t boundary, int64_t limit) {
  const int64_t last = std::min(limit, block.durationUnits);
  int64_t t = 0;
  for (const BlockEntry& entry : block.entries) {
    t += entry.durationUnits;
    if (t > from && t >= boundary) return std::min(t, last);
  }
  return last;
}

int64_t unitsToBoundary(double aksharams, int64_t aksharamUnits) {
  if (aksharamUnits <= 0 || !std::isfinite(aksharams)) return 0;
  const double into = aksharams - std::floor(aksharams);
  const auto left = static_cast<int64_t>(std::llround((1.0 - into) * static_cast<double>(aksharamUnits)));
  return left >= aksharamUnits ? 0 : left;
}

bool pieceWords(const BlockContent& block, int64_t from, int64_t to, double scale, std::vector<int32_t>& words) {
  words.clear();
  // Heard time from the piece's start, rounded at each written instant, so lengths telescope.
  const auto heard = [&](int64_t t) { return static_cast<int32_t>(std::llround(static_cast<double>(t - from) * scale)); };
  const auto length = [&](int64_t a, int64_t b) { return heard(b) - heard(a); };
  int64_t t = 0;
  for (const BlockEntry& entry : block.entries) {
    const int64_t t0 = t;
    const int64_t t1 = t + entry.durationUnits;
    t = t1;
    const int64_t lo = std::max(t0, from);
    const int64_t hi = std::min(t1, to);
    // An entry without duration belongs to the piece it begins in, or to the block's last one.
    const bool empty = entry.durationUnits == 0 && t0 >= from && (t0 < to || to == block.durationUnits);
    if (hi <= lo && !empty) continue;
    if (entry.rest || entry.noteCount == 0) {
      words.insert(words.end(), {word::kRest, length(lo, hi)});
      continue;
    }
    std::vector<Segment> line;
    int64_t at = t0;
    for (size_t k = 0; k < entry.noteCount; ++k) {
      const BlockNote& note = block.notes[entry.firstNote + k];
      line.push_back({at, at + note.steadyUnits, note.pitchTenthsHz, note.pitchTenthsHz, false});
      at += note.steadyUnits;
      if (k + 1 < entry.noteCount) {
        line.push_back({at, at + note.glideUnits, note.pitchTenthsHz, block.notes[entry.firstNote + k + 1].pitchTenthsHz,
                        true});
        at += note.glideUnits;
      }
    }
    // The pitch line clipped to [lo, hi), back into notes: a steady stretch opens a note, a glide
    // joins the note before it or opens one at the pitch where the cut fell.
    std::vector<Note> notes;
    for (const Segment& s : line) {
      const int64_t a = std::max(s.start, lo);
      const int64_t b = std::min(s.end, hi);
      // A point of the line (no length) belongs to the piece it begins, or ends the entry.
      const bool point = s.end == s.start;
      if (point ? !((s.start >= lo && s.start < hi) || (s.start == hi && hi == t1)) : b <= a) continue;
      if (!s.glide) {
        notes.push_back({s.fromPitch, a, b, b, b});
      } else if (!notes.empty() && notes.back().glideTo == notes.back().glideFrom && notes.back().steadyTo == a) {
        notes.back().glideFrom = a;
        notes.back().glideTo = b;
      } else {
        notes.push_back({pitchAt(s, a), a, a, a, b});
      }
      if (s.glide && s.end >= hi) notes.push_back({pitchAt(s, hi), hi, hi, hi, hi});
    }
    if (notes.empty()) continue;
    if (notes.size() > kMaxEntryNotes) return false;
    words.push_back(word::kRest + static_cast<int32_t>(notes.size()));
    words.push_back(entry.toneWord);
    for (size_t k = 0; k < notes.size(); ++k) {
      const Note& n = notes[k];
      // The glide runs on to where the next note starts, so nothing of the line is dropped.
      const int64_t end = k + 1 < notes.size() ? notes[k + 1].steadyFrom : n.steadyTo;
      words.push_back(n.pitch);
      words.push_back(length(n.steadyFrom, n.steadyTo));
      if (k + 1 < notes.size()) words.push_back(length(n.steadyTo, end));
    }
  }
  words.push_back(word::kBlockEnd);
  return true;
}

}  // namespace swarodi
