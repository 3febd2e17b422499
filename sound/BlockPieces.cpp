#include "sound/BlockPieces.h"

#include <algorithm>
#include <cmath>

#include "notation/BlockTable.h"

namespace swarodi {

namespace {
constexpr size_t kMaxEntryNotes = word::kMaxNoteHeader - word::kRest;

// One stretch of a phrase's pitch line in written units: a steady note or a glide between two.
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
  int64_t steadyFrom, steadyTo;
  bool glides;
};

// The phrase of `entry` (beginning at t0) between lo and hi, as an entry's words.
bool phraseWords(const BlockContent& block, const BlockEntry& entry, int64_t t0, int64_t lo, int64_t hi,
                 const HeardClock& clock, std::vector<int32_t>& words) {
  const int64_t t1 = t0 + entry.durationUnits;
  std::vector<Segment> line;
  int64_t at = t0;
  for (size_t k = 0; k < entry.noteCount; ++k) {
    const BlockNote& note = block.notes[entry.firstNote + k];
    line.push_back({at, at + note.steadyUnits, note.pitchTenthsHz, note.pitchTenthsHz, false});
    at += note.steadyUnits;
    if (k + 1 < entry.noteCount) {
      line.push_back(
          {at, at + note.glideUnits, note.pitchTenthsHz, block.notes[entry.firstNote + k + 1].pitchTenthsHz, true});
      at += note.glideUnits;
    }
  }
  // A steady stretch opens a note; a glide joins the note before it, or opens one at the pitch
  // where the cut fell, and one cut short ends on the pitch reached.
  std::vector<Note> notes;
  for (const Segment& s : line) {
    const int64_t a = std::max(s.start, lo);
    const int64_t b = std::min(s.end, hi);
    // A point of the line (no length) belongs to the stretch it begins, or ends the phrase.
    const bool point = s.end == s.start;
    if (point ? !((s.start >= lo && s.start < hi) || (s.start == hi && hi == t1)) : b <= a) continue;
    if (!s.glide)
      notes.push_back({s.fromPitch, a, b, false});
    else if (!notes.empty() && !notes.back().glides && notes.back().steadyTo == a)
      notes.back().glides = true;
    else
      notes.push_back({pitchAt(s, a), a, a, true});
    if (s.glide && !point && s.end >= hi) notes.push_back({pitchAt(s, hi), hi, hi, false});
  }
  if (notes.empty()) return true;
  if (notes.size() > kMaxEntryNotes) return false;
  words.push_back(word::kRest + static_cast<int32_t>(notes.size()));
  words.push_back(entry.toneWord);
  const auto length = [&](int64_t x, int64_t y) { return static_cast<int32_t>(clock.at(y) - clock.at(x)); };
  for (size_t k = 0; k < notes.size(); ++k) {
    const Note& n = notes[k];
    words.push_back(n.pitch);
    words.push_back(length(n.steadyFrom, n.steadyTo));
    // The glide runs on to where the next note's steady part begins.
    if (k + 1 < notes.size()) words.push_back(length(n.steadyTo, notes[k + 1].steadyFrom));
  }
  return true;
}
}  // namespace

int64_t HeardClock::at(int64_t written) const {
  return std::llround(static_cast<double>(written - origin) * scale);
}

bool pieceWords(const BlockContent& block, const PieceSpan& span, const HeardClock& clock,
                std::vector<int32_t>& words) {
  const int64_t from = span.from;
  const int64_t to = span.to;
  words.clear();
  int64_t placed = from;  // written time the words cover so far
  const auto restTo = [&](int64_t t) {
    if (t > placed) words.insert(words.end(), {word::kRest, static_cast<int32_t>(clock.at(t) - clock.at(placed))});
    placed = std::max(placed, t);
  };
  int64_t t = 0;
  for (const BlockEntry& entry : block.entries) {
    const int64_t t0 = t;
    const int64_t t1 = t + entry.durationUnits;
    t = t1;
    const bool begins = t0 >= from && (t0 < to || (t0 == to && to == block.durationUnits && t0 == t1));
    if (t0 >= to && !begins) break;
    if (!begins) {
      if (t0 < from && from < t1 && span.resumesCut && !entry.rest && entry.noteCount > 0) {
        if (!phraseWords(block, entry, t0, from, std::min(t1, span.cutAt), clock, words)) return false;
        placed = std::min(t1, span.cutAt);
      }
      continue;
    }
    restTo(t0);
    if (entry.rest || entry.noteCount == 0) {
      restTo(std::min(t1, span.cutAt));
    } else {
      if (!phraseWords(block, entry, t0, t0, std::min(t1, span.cutAt), clock, words)) return false;
      placed = std::min(t1, span.cutAt);
    }
  }
  words.push_back(word::kBlockEnd);
  return true;
}

int64_t phraseSoundingPast(const BlockContent& block, int64_t at) {
  int64_t t = 0;
  for (const BlockEntry& entry : block.entries) {
    const int64_t t1 = t + entry.durationUnits;
    if (t < at && at < t1) return entry.rest || entry.noteCount == 0 ? at : t1;
    t = t1;
  }
  return at;
}

int64_t unitsToBoundary(double aksharams, int64_t aksharamUnits) {
  if (aksharamUnits <= 0 || !std::isfinite(aksharams)) return 0;
  const double into = aksharams - std::floor(aksharams);
  const auto left = static_cast<int64_t>(std::llround((1.0 - into) * static_cast<double>(aksharamUnits)));
  return left >= aksharamUnits ? 0 : left;
}

}  // namespace swarodi
