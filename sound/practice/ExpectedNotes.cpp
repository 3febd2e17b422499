#include "sound/practice/ExpectedNotes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "sound/synth/BlockReader.h"
#include "sound/synth/PhraseScript.h"

namespace swarodi {

namespace {
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
constexpr double kGlideStepSeconds = 0.005;
// A note shorter than this is a swing of the note before it (a kampitham's fast notes), judged
// with it as one moving note.
constexpr double kShortestJudgedSeconds = 0.1;
constexpr int32_t kMiddleSaTenthsHz = 2616;  // as the frequency table holds it

double centsOf(double hz, double saHz) { return 1200.0 * std::log2(hz / saHz); }

// Table notes after the first that carry the same text are the moves of one written note.
struct PhraseNote {
  BlockNote note;
  NoteTextSpan text;
};

class PhrasePlacer {
 public:
  PhrasePlacer(ExpectedPiece& piece, int32_t sampleRate, double startSeconds, int32_t editorOffset)
      : piece_(piece), clock_(sampleRate), startSeconds_(startSeconds), editorOffset_(editorOffset) {}

  double secondsAt(int64_t units) const {
    return startSeconds_ + static_cast<double>(clock_.samplesAtUnits(units)) / clock_.rate();
  }

  void place(std::span<const PhraseNote> notes, int64_t startUnits) {
    phraseFirst_ = piece_.notes.size();
    glidedInto_ = false;
    int64_t units = startUnits;
    double onset = secondsAt(units);
    for (size_t k = 0; k < notes.size(); ++k) {
      const BlockNote& n = notes[k].note;
      const double hz = n.pitchTenthsHz / 10.0;
      if (firstHz_ <= 0.0) firstHz_ = hz;
      const double steadyStart = secondsAt(units);
      units += n.steadyUnits;
      const double steadyEnd = secondsAt(units);
      point(steadyStart, hz);
      point(steadyEnd, hz);
      const bool last = k + 1 == notes.size();
      const bool sameText = !last && notes[k + 1].text == notes[k].text;
      bool glideKept = false;  // the glide moves on this note, not under the next one's onset
      if (!last) {
        const double nextHz = notes[k + 1].note.pitchTenthsHz / 10.0;
        const bool approach = k == 0 && n.steadyUnits == 0;
        glideKept = (n.glideUnits > kPlainGlideUnits || approach) && nextHz != hz;
        const int64_t glideStart = units;
        units += n.glideUnits;
        if (glideKept) {
          const double from = secondsAt(glideStart);
          const double to = secondsAt(units);
          for (double t = from + kGlideStepSeconds; t < to; t += kGlideStepSeconds)
            point(t, glideFrequency(hz, nextHz, (t - from) / (to - from)));
        } else {
          point(steadyEnd, nextHz);
        }
        moved_ = moved_ || glideKept || (sameText && nextHz != hz);
      }
      if (sameText) continue;
      const double end = last ? steadyEnd : (glideKept ? secondsAt(units) : steadyEnd);
      finishNote(notes[k].text, onset, steadyEnd, end);
      onset = end;
      glidedInto_ = glideKept;
    }
    gap(secondsAt(units));
  }

  void gap(double seconds) { piece_.contour.push_back({seconds, kGap}); }

 private:
  void point(double seconds, double hz) { piece_.contour.push_back({seconds, centsOf(hz, piece_.saHz)}); }

  void finishNote(const NoteTextSpan& text, double onset, double steadyEnd, double end) {
    if (end - onset < kShortestJudgedSeconds && piece_.notes.size() > phraseFirst_) {
      ExpectedNote& held = piece_.notes.back();
      held.endSeconds = std::max(held.endSeconds, end);
      held.gamakam = true;
      if (text.start > 0 && held.editorStart >= 0)
        held.textLength = std::max(held.textLength, text.start - 1 + editorOffset_ + text.length - held.editorStart);
      moved_ = false;
      firstHz_ = 0.0;
      return;
    }
    ExpectedNote note;
    note.index = static_cast<int>(piece_.notes.size());
    note.editorStart = text.start > 0 ? text.start - 1 + editorOffset_ : -1;
    note.textLength = text.length;
    note.onsetSeconds = onset;
    note.steadyEndSeconds = std::max(onset, steadyEnd);
    note.endSeconds = std::max(onset, end);
    note.cents = centsOf(firstHz_, piece_.saHz);
    note.gamakam = moved_;
    note.glidedInto = glidedInto_;
    note.phraseStart = piece_.notes.size() == phraseFirst_;
    piece_.notes.push_back(note);
    moved_ = false;
    firstHz_ = 0.0;
  }

  ExpectedPiece& piece_;
  SampleClock clock_;
  double startSeconds_;
  int32_t editorOffset_;
  bool moved_ = false;
  double firstHz_ = 0.0;
  size_t phraseFirst_ = 0;
  bool glidedInto_ = false;
};
}  // namespace

double compiledSaHz(int16_t sruthiPitch, int16_t pitchReference) {
  if (pitchReference == 0) return 0.0;
  return kMiddleSaTenthsHz * static_cast<double>(sruthiPitch) / pitchReference / 10.0;
}

double appendTable(ExpectedPiece& piece, const BlockTable& table, int32_t sampleRate, double startSeconds,
                   int32_t editorOffset) {
  PhrasePlacer placer(piece, sampleRate, startSeconds, editorOffset);
  const std::span<const int32_t> words(table.words);
  BlockContent content;
  std::vector<PhraseNote> phrase;
  int64_t units = 0;
  for (int k = 0; k <= table.lastBlockIndex && k < kBlockIndexLast; ++k) {
    size_t at = static_cast<size_t>(std::max<int16_t>(table.blockStart[k], 0));
    if (at < words.size() && (words[at] == word::kToggleMark || words[at] == word::kBeatMark)) ++at;
    if (at >= words.size() || readBlock(words.subspan(at), content) != 0) break;
    size_t wordAt = at;
    for (const BlockEntry& entry : content.entries) {
      if (entry.rest) {
        placer.gap(placer.secondsAt(units));
        units += entry.durationUnits;
        wordAt += 2;
        continue;
      }
      phrase.clear();
      for (size_t n = 0; n < entry.noteCount; ++n)
        phrase.push_back({content.notes[entry.firstNote + n], table.noteText[wordAt + 2 + 3 * n]});
      placer.place(phrase, units);
      units += entry.durationUnits;
      wordAt += 3 * entry.noteCount + 1;
    }
  }
  const double end = placer.secondsAt(units);
  piece.lengthSeconds = std::max(piece.lengthSeconds, end);
  return end;
}

double expectedCentsAt(const ExpectedPiece& piece, double seconds) {
  const auto& c = piece.contour;
  const auto after = std::upper_bound(c.begin(), c.end(), seconds,
                                      [](double t, const ContourPoint& p) { return t < p.seconds; });
  if (after == c.begin() || after == c.end()) return kGap;
  const ContourPoint& b = *after;
  const ContourPoint& a = *(after - 1);
  if (std::isnan(a.cents) || std::isnan(b.cents)) return kGap;
  if (b.seconds <= a.seconds) return b.cents;
  if (isPlainStep(a, b)) return a.cents;
  return a.cents + (b.cents - a.cents) * (seconds - a.seconds) / (b.seconds - a.seconds);
}

bool isPlainStep(const ContourPoint& from, const ContourPoint& to) {
  // A glide is drawn in short steps; points further apart with different pitches are a jump at
  // the onset, not a slope between the notes.
  return std::abs(to.cents - from.cents) > 1.0 && to.seconds - from.seconds > 2 * kGlideStepSeconds;
}

}  // namespace swarodi
