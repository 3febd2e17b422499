#include "sound/practice/TakeScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sound/practice/ContourDistance.h"

namespace swarodi {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// How far from the written time a note's arrival is looked for.
constexpr double kEarliestOnset = 0.20;
constexpr double kLatestOnset = 0.30;
// Within this of the note (in any octave) the voice has arrived.
constexpr double kArrivalCents = 50.0;
// After a wide step the echo of the note left, still sounding, bends the tracked pitch towards
// it for tens of ms: nearer the new note than the old by this share of the step, it has arrived.
constexpr double kArrivalShareOfStep = 0.4;
constexpr double kWidestArrivalCents = 100.0;
constexpr int kArrivalFrames = 3;
constexpr int kAwayFrames = 2;
// Under the echo of the note left, the tracker may lock onto the two tones' common low pitch, an
// octave or more from both; folded it can look like the note left, but the voice has moved.
constexpr double kMixtureCents = 1200.0 - kArrivalCents;
// However short the note, a voice this late is still looked for.
constexpr double kShortLate = 0.12;
// A note needs this share of its steady part voiced to count as sung.
constexpr double kMinVoicedShare = 0.4;
// A note's first and last moments are left out of its pitch: the voice is still arriving or
// already leaving.
constexpr double kLeadInSeconds = 0.06;
constexpr double kLeadOutSeconds = 0.03;
// An attack out of silence takes at most this long to give a clear pitch.
constexpr double kLongestAttack = 0.12;
constexpr double kAttackSearch = 0.1;

// The tracker settles on a new pitch this long after it sounds (measured on our own renders).
constexpr double kTrackerLagSeconds = 0.012;

double median(std::vector<double> values) {
  if (values.empty()) return kNaN;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  return values[middle];
}

// Folds a difference in cents into -600..600 and says how many octaves it held.
double folded(double cents, int& octaves) {
  octaves = static_cast<int>(std::lround(cents / 1200.0));
  return cents - 1200.0 * octaves;
}

class TakeReader {
 public:
  TakeReader(const PitchTrack& track, double saHz) : track_(track) {
    cents_.reserve(track.hz.size());
    for (const float hz : track.hz) cents_.push_back(hz > 0.0f ? 1200.0 * std::log2(hz / saHz) : kNaN);
  }

  size_t frameAt(double seconds) const {
    const double frame = std::ceil((seconds + kTrackerLagSeconds - track_.firstSeconds) / track_.hopSeconds);
    return frame <= 0.0 ? 0 : std::min(cents_.size(), static_cast<size_t>(frame));
  }
  double secondsOf(size_t frame) const { return track_.secondsOf(frame) - kTrackerLagSeconds; }
  double cents(size_t frame) const { return frame < cents_.size() ? cents_[frame] : kNaN; }
  bool near(size_t frame, double target, double within = kArrivalCents) const {
    int octaves = 0;
    const double c = cents(frame);
    return !std::isnan(c) && std::abs(folded(c - target, octaves)) < within;
  }
  double lengthSeconds() const { return track_.lengthSeconds; }

  // The attack nearest `seconds` within the span, if there is one.
  std::optional<double> attackNear(double seconds, double from, double to) const {
    std::optional<double> nearest;
    const auto& attacks = track_.attacks;
    for (auto at = std::lower_bound(attacks.begin(), attacks.end(), from); at != attacks.end() && *at <= to; ++at)
      if (!nearest || std::abs(*at - seconds) < std::abs(*nearest - seconds)) nearest = *at;
    return nearest;
  }

 private:
  const PitchTrack& track_;
  std::vector<double> cents_;
};

// The first of the frames just before `held` that are neither the note left nor the note reached,
// in the octave the note is mostly sung in; `held` where there are none.
size_t firstOfMixture(const TakeReader& take, size_t first, size_t held, double left, const ExpectedNote& reached) {
  std::vector<double> sung;
  for (size_t f = held; f < take.frameAt(reached.endSeconds); ++f)
    if (!std::isnan(take.cents(f))) sung.push_back(take.cents(f));
  if (sung.empty()) return held;
  const double shift = 1200.0 * static_cast<double>(std::lround((median(sung) - reached.cents) / 1200.0));
  const auto mixture = [&](size_t f) {
    const double c = take.cents(f);
    return !std::isnan(c) && std::abs(c - left - shift) >= kMixtureCents &&
           std::abs(c - reached.cents - shift) >= kMixtureCents;
  };
  size_t from = held;
  while (from > first && mixture(from - 1)) --from;
  return from;
}

// heard: when the note began; pitched: when its own pitch shows, where its pitch is read from.
struct Arrival {
  double heard;
  double pitched;
};

// The first moment near the written time where the voice comes to the note from elsewhere;
// empty where it was there already (a repeated note) or never came.

std::optional<Arrival> arrival(const TakeReader& take, const ExpectedNote& note, const ExpectedNote* before) {
  // A glide has no moment of arrival to time: it reaches the note gradually.
  if (note.glidedInto) return std::nullopt;
  int octaves = 0;
  const bool repeat = before && before->endSeconds >= note.onsetSeconds - kLatestOnset &&
                      std::abs(folded(before->cents - note.cents, octaves)) < kArrivalCents;
  if (repeat) return std::nullopt;
  const double within =
      before ? std::clamp(kArrivalShareOfStep * std::abs(folded(before->cents - note.cents, octaves)), kArrivalCents,
                          kWidestArrivalCents)
             : kArrivalCents;
  const double length = note.endSeconds - note.onsetSeconds;
  const size_t first = take.frameAt(note.onsetSeconds - kEarliestOnset);
  const size_t last = take.frameAt(note.onsetSeconds + std::min(kLatestOnset, std::max(kShortLate, 0.6 * length)));
  bool away = false;
  int awayFrames = 0;
  for (size_t f = first; f + kArrivalFrames <= last; ++f) {
    bool held = true;
    for (int k = 0; k < kArrivalFrames && held; ++k) held = take.near(f + static_cast<size_t>(k), note.cents, within);
    if (held && away) {
      // Out of silence, or on a new breath, the sound begins before its pitch is clear.
      const bool fromNothing = note.phraseStart || (f > 0 && std::isnan(take.cents(f - 1)));
      const double pitched = take.secondsOf(f);
      if (fromNothing) {
        const double sounded = take.attackNear(pitched, pitched - kLongestAttack, pitched).value_or(pitched);
        return Arrival{sounded - note.onsetSeconds, sounded - note.onsetSeconds};
      }
      if (!before) return Arrival{pitched - note.onsetSeconds, pitched - note.onsetSeconds};
      const double departed = take.secondsOf(firstOfMixture(take, first, f, before->cents, note));
      return Arrival{departed - note.onsetSeconds, pitched - note.onsetSeconds};
    }
    // A single unclear frame inside a held note is the tracker's, not the voice leaving.
    awayFrames = take.near(f, note.cents, within) ? 0 : awayFrames + 1;
    if (awayFrames >= kAwayFrames) away = true;
  }
  return std::nullopt;
}

// A repeated note shows only as a new attack (the pluck, tongue or syllable), looked for where
// the notes around it say the singer is.
std::optional<double> reattack(const TakeReader& take, const ExpectedNote& note, double usualLateness) {
  const double expected = note.onsetSeconds + usualLateness;
  const auto sounded = take.attackNear(expected, expected - kAttackSearch, expected + kAttackSearch);
  if (!sounded) return std::nullopt;
  return *sounded - note.onsetSeconds;
}

class NoteJudge {
 public:
  NoteJudge(const ExpectedPiece& piece, const TakeReader& take, const ScoreThresholds& thresholds)
      : piece_(piece), take_(take), thresholds_(thresholds) {}

  // pitched: the lateness read from the pitch, which places the note's pitch window; heard: the
  // lateness reported.
  NoteVerdict judge(const ExpectedNote& note, std::optional<double> pitched, std::optional<double> heard,
                    double usualLateness) const {
    NoteVerdict v;
    v.index = note.index;
    v.editorStart = note.editorStart;
    v.textLength = note.textLength;
    v.startSeconds = note.onsetSeconds;
    const double shift = std::clamp(pitched.value_or(usualLateness), -kEarliestOnset, kLatestOnset);
    const double judgedEnd = note.gamakam ? note.endSeconds : note.steadyEndSeconds;
    if (take_.lengthSeconds() < (note.onsetSeconds + judgedEnd) / 2.0 + shift) return v;
    const double length = judgedEnd - note.onsetSeconds;
    const size_t from = take_.frameAt(note.onsetSeconds + shift + std::min(kLeadInSeconds, 0.25 * length));
    const size_t to = std::max(from + 1, take_.frameAt(judgedEnd + shift - std::min(kLeadOutSeconds, 0.1 * length)));
    std::vector<double> differences;
    for (size_t f = from; f < to; ++f) {
      const double expected = note.gamakam ? expectedCentsAt(piece_, take_.secondsOf(f) - shift) : note.cents;
      const double sung = take_.cents(f);
      if (!std::isnan(sung) && !std::isnan(expected)) differences.push_back(sung - expected);
    }
    if (static_cast<double>(differences.size()) < kMinVoicedShare * static_cast<double>(to - from)) return v;
    const double error = folded(median(differences), v.octaves);
    if (heard) v.onsetErrorMs = std::round(*heard * 1000.0);
    double pitchMiss = std::abs(error);
    if (note.gamakam) {
      pitchMiss = contourMiss(from, to, shift);
      v.contourDistance = std::round(pitchMiss * 10.0) / 10.0;
    } else {
      v.pitchErrorCents = std::round(error * 10.0) / 10.0;
    }
    v.verdict = classify(pitchMiss, v.onsetErrorMs ? std::abs(*v.onsetErrorMs) : 0.0);
    if (v.octaves != 0 && v.verdict != Verdict::Off) v.verdict = Verdict::Octave;
    return v;
  }

 private:
  // The note's octave is its median's; a single frame an octave away is the tracker's slip.
  double contourMiss(size_t from, size_t to, double shift) const {
    std::vector<double> expected;
    std::vector<double> sung;
    for (size_t f = from; f < to; ++f) {
      expected.push_back(expectedCentsAt(piece_, take_.secondsOf(f) - shift));
      int octaves = 0;
      const double away = std::isnan(expected.back()) ? 0.0 : folded(take_.cents(f) - expected.back(), octaves);
      sung.push_back(expected.back() + away);
    }
    // A quarter of the note either way: a gamakam sung a little unevenly still matches.
    return contourDistance(expected, sung, std::max<size_t>(2, (to - from) / 4));
  }

  Verdict classify(double cents, double ms) const {
    if (cents <= thresholds_.goodCents && ms <= thresholds_.goodMs) return Verdict::Good;
    if (cents <= thresholds_.fairCents && ms <= thresholds_.fairMs) return Verdict::Fair;
    return Verdict::Off;
  }

  const ExpectedPiece& piece_;
  const TakeReader& take_;
  const ScoreThresholds& thresholds_;
};

double severity(const NoteVerdict& v) {
  if (v.verdict == Verdict::Missing) return -1.0;
  const double pitch = v.pitchErrorCents ? std::abs(*v.pitchErrorCents) : v.contourDistance.value_or(0.0);
  const double onset = v.onsetErrorMs ? std::abs(*v.onsetErrorMs) / 4.0 : 0.0;  // 60 ms weighs as 15 c
  return pitch + onset + 1200.0 * std::abs(v.octaves);
}
}  // namespace

const char* verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Good: return "good";
    case Verdict::Fair: return "fair";
    case Verdict::Off: return "off";
    case Verdict::Octave: return "octave";
    case Verdict::Missing: return "missing";
  }
  return "missing";
}

TakeScore scoreTake(const ExpectedPiece& piece, const PitchTrack& track, const ScoreThresholds& thresholds) {
  const TakeReader take(track, piece.saHz);
  std::vector<std::optional<double>> pitched;
  std::vector<std::optional<double>> arrived;
  std::vector<double> found;
  for (size_t k = 0; k < piece.notes.size(); ++k) {
    const auto at = arrival(take, piece.notes[k], k > 0 ? &piece.notes[k - 1] : nullptr);
    pitched.push_back(at ? std::optional(at->pitched) : std::nullopt);
    arrived.push_back(at ? std::optional(at->heard) : std::nullopt);
    if (at) found.push_back(at->heard);
  }
  // A note the voice was already on when it began is taken to come about as late as the others.
  const double usual = found.empty() ? 0.0 : median(found);
  const NoteJudge judge(piece, take, thresholds);
  TakeScore score;
  for (size_t k = 0; k < piece.notes.size(); ++k) {
    const bool attacked = !piece.notes[k].glidedInto;
    const auto heard = arrived[k] || !attacked ? arrived[k] : reattack(take, piece.notes[k], usual);
    score.notes.push_back(judge.judge(piece.notes[k], pitched[k], heard, usual));
    ++score.counts[static_cast<size_t>(score.notes.back().verdict)];
  }
  return score;
}

std::vector<NoteVerdict> worstNotes(const TakeScore& score, size_t count) {
  std::vector<NoteVerdict> notes;
  for (const NoteVerdict& v : score.notes)
    if (v.verdict != Verdict::Good) notes.push_back(v);
  std::stable_sort(notes.begin(), notes.end(),
                   [](const NoteVerdict& a, const NoteVerdict& b) { return severity(a) > severity(b); });
  if (notes.size() > count) notes.resize(count);
  return notes;
}

}  // namespace swarodi
