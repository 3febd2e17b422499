#pragma once
// Repeat After Me: a passage cut into phrases (bars, or the blocks of a selection), each played
// and followed by rests of exactly its length, so drone and thaalam run on while the student
// sings it back. Each round's text stands alone (the directives, the speed and the beat marks in
// force are written into it), so a round can be played by itself or joined to the others.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/PracticeTrack.h"
#include "notation/BlockTable.h"
#include "notation/PitchReference.h"
#include "raga/FrequencyTable.h"
#include "raga/MelamModel.h"
#include "sound/practice/ExpectedNotes.h"

namespace swarodi {

// With a selection, its blocks (cut at bars and thaalam marks); without, the bars of the
// paragraph (the lines between blank lines) that holds the caret. Editor positions.
std::vector<TextRange> repeatPhrases(std::string_view text, size_t selectionStart, size_t selectionLength);

struct RepeatRound {
  TextRange phrase;              // in the editor's text
  std::string text;              // the phrase, then its gap
  int64_t phraseUnits = 0;       // the phrase alone, 1/1600 s; the gap lasts as long
  // The editor position of each character of text, -1 for what the round added.
  std::vector<int32_t> editorPos;
};

// What the lengths are measured with: the compile as a play runs it (the pitches play no part).
struct RepeatCompileParts {
  const MelamState& melam;
  const FrequencyTable& frequencies;
  const PitchReference& pitch;
  std::string tempoBox;  // as the box holds it
};

// The rounds of the phrases that hold a note; nothing, with the reason, when there are none or
// the gaps cannot be written to the unit.
std::optional<std::vector<RepeatRound>> buildRepeatRounds(std::string_view text, const std::vector<TextRange>& phrases,
                                                          const RepeatCompileParts& parts, std::string& error);

// Rounds [first, first + count) as one play text.
std::string repeatText(const std::vector<RepeatRound>& rounds, size_t first, size_t count);

// Whether every round fits one play: its text, and its compile lasting as long as the rounds.
bool fitsOnePlay(const std::vector<RepeatRound>& rounds, const RepeatCompileParts& parts);

// Where the student answers one round, and the notes the answer is held against: the phrase's
// own, moved into the gap, with the editor's positions.
struct AnswerWindow {
  size_t round = 0;
  double startSeconds = 0.0;
  double endSeconds = 0.0;
  ExpectedPiece piece;
  // The phrase where it is played and again where it is answered, for drawing the round.
  ExpectedPiece drawn;
};

// The windows of rounds [first, first + count) in `played`, the table compiled from their
// repeatText (a count-in before them included), at the rate it sounds.
std::vector<AnswerWindow> answerWindows(const BlockTable& played, int32_t sampleRate, double saHz,
                                        const std::vector<RepeatRound>& rounds, size_t first, size_t count);

// The windows as one piece: each answer's notes (or, with `drawn`, each round as drawn), in order.
ExpectedPiece joinedWindows(const std::vector<AnswerWindow>& windows, bool drawn);

// The length of a table's blocks, 1/1600 s.
int64_t tableUnits(const BlockTable& table);

}  // namespace swarodi
