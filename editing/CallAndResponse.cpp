#include "editing/CallAndResponse.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <span>

#include "common/NumericText.h"
#include "notation/NotationTokens.h"
#include "notation/PlayTextLimit.h"
#include "notation/TextCompiler.h"
#include "sound/PlayHost.h"
#include "sound/PlayPreparation.h"
#include "sound/synth/BlockReader.h"
#include "sound/synth/SampleClock.h"

namespace swarodi {

namespace {
constexpr int kRestsPerPhrase = 4;  // ";;;;": well under the longest phrase at any tempo

bool blankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The lines between blank lines around the caret; the next such paragraph when the caret is on
// a blank line, else the one before.
TextRange paragraphAround(std::string_view text, size_t caret) {
  struct Line {
    size_t from, to;
  };
  std::vector<Line> lines;
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back({from, end});
    from = end + 1;
  }
  size_t at = 0;
  while (at + 1 < lines.size() && lines[at + 1].from <= caret) ++at;
  const auto blank = [&](size_t k) { return blankLine(text.substr(lines[k].from, lines[k].to - lines[k].from)); };
  if (blank(at)) {
    size_t below = at;
    while (below < lines.size() && blank(below)) ++below;
    if (below < lines.size()) {
      at = below;
    } else {
      while (at > 0 && blank(at)) --at;
      if (blank(at)) return {0, 0};
    }
  }
  size_t first = at;
  size_t last = at;
  while (first > 0 && !blank(first - 1)) --first;
  while (last + 1 < lines.size() && !blank(last + 1)) ++last;
  return {lines[first].from, lines[last].to};
}

// The melam and tempo parts of a directive, which the compiler reads; an instrument letter
// would split the play into segments.
std::string compiledPartOf(std::string_view directive) {
  std::string kept = "{";
  for (const char c : directive)
    if (c == 'm' || c == 'M' || c == 't' || c == 'T' || (c >= '0' && c <= '9')) kept += c;
  return kept + "}";
}

struct Context {
  std::string melam;  // the latest directive with a melam letter
  std::string tempo;  // the latest with a tempo letter
  size_t melamAt = 0, tempoAt = 0;
  int speed = 0;

  std::string written() const {
    std::string out;
    if (!melam.empty() && !tempo.empty() && melamAt == tempoAt) {
      out = melam;
    } else if (!melam.empty() && (tempo.empty() || melamAt < tempoAt)) {
      out = melam + tempo;
    } else {
      out = tempo + melam;
    }
    return out + std::string(static_cast<size_t>(speed), '(');
  }
};

struct Piece {
  TextRange range;
  Context before;
  int speedAfter = 0;
};

// Cuts a passage at its bars (and, atMarks, its thaalam marks), read through the notation's tokens.
std::vector<Piece> cutPassage(std::string_view text, TextRange passage, bool atMarks) {
  std::vector<Piece> pieces;
  Context context;
  Piece piece{{passage.from, passage.from}, context};
  const auto close = [&](size_t end, size_t next) {
    piece.range.to = end;
    piece.speedAfter = context.speed;
    if (text.substr(piece.range.from, end - piece.range.from).find_first_not_of(" \t\r\n") != std::string_view::npos)
      pieces.push_back(piece);
    piece = {{next, next}, context};
  };
  std::vector<NotationToken> tokens;
  TokenizerState state;
  tokenizeNotation(text.substr(passage.from, passage.to - passage.from), state, tokens);
  for (const NotationToken& token : tokens) {
    const size_t i = passage.from + static_cast<size_t>(token.start);
    const char c = text[i];
    if (token.kind == TokenKind::Directive) {
      const std::string_view directive = text.substr(i, static_cast<size_t>(token.length));
      if (directive.find_first_of("mM") != std::string_view::npos) {
        context.melam = compiledPartOf(directive);
        context.melamAt = i;
      }
      if (directive.find_first_of("tT") != std::string_view::npos) {
        context.tempo = compiledPartOf(directive);
        context.tempoAt = i;
      }
    } else if (token.kind == TokenKind::Speed) {
      context.speed = speedDepthAfter(context.speed, c);
    } else if (token.kind == TokenKind::Bar) {
      close(i, i + 1);
    } else if (atMarks && (token.kind == TokenKind::Beat || token.kind == TokenKind::Toggle)) {
      close(i, i);
    }
  }
  close(passage.to, passage.to);
  return pieces;
}

// The phrase as it goes into the round: instrument letters out of its directives, and the "-"
// that play preparation would put after each thaalam mark already there.
void copyPhrase(std::string_view text, TextRange range, RepeatRound& round) {
  bool directive = false;
  for (size_t i = range.from; i < range.to; ++i) {
    const char c = text[i];
    directive = c == '{' || (directive && c != '}');
    if (directive && (c == 'v' || c == 'V' || c == 'f' || c == 'F')) continue;
    round.text += c;
    round.editorPos.push_back(static_cast<int32_t>(i));
    const char next = i + 1 < range.to ? text[i + 1] : ' ';
    if ((c == '+' || c == '$') && next != '-') {
      round.text += '-';
      round.editorPos.push_back(-1);
    }
  }
}

void addWritten(RepeatRound& round, const std::string& written) {
  round.text += written;
  round.editorPos.resize(round.text.size(), -1);
}

// Rests that add up to `units` exactly at a tempo of tempoUnits: plain rests, then rests at ever
// higher speeds for what is left, down to a single unit.
std::string restsOf(int64_t units, int16_t tempoUnits) {
  std::string out;
  const int64_t plain = std::max<int64_t>(tempoUnits, 1);
  for (int64_t left = units / plain; left > 0; left -= 2 * kRestsPerPhrase) {
    const int64_t here = std::min<int64_t>(left, 2 * kRestsPerPhrase);
    out += std::string(static_cast<size_t>(here / 2), ';') + (here % 2 ? "," : "") + " - ";
  }
  int64_t left = units % plain;
  int speed = 0;
  while (left > 0 && speed < kDeepestSpeed) {
    ++speed;
    out += '(';
    const int64_t unit = std::max<int64_t>(roundedQuotient(tempoUnits, int64_t{1} << speed), 1);
    out += std::string(static_cast<size_t>(left / unit), ',');
    left %= unit;
  }
  out += std::string(static_cast<size_t>(speed), ')');
  return out;
}

struct BlockSpan {
  int64_t units = 0;
  bool beatMark = false;
  bool notes = false;
};

struct Measured {
  std::vector<BlockSpan> blocks;
  int16_t tempoUnitsAfter = 0;
  int64_t units() const {
    int64_t total = 0;
    for (const BlockSpan& b : blocks) total += b.units;
    return total;
  }
  bool notes() const {
    return std::any_of(blocks.begin(), blocks.end(), [](const BlockSpan& b) { return b.notes; });
  }
};

std::vector<BlockSpan> blocksOf(const BlockTable& table) {
  std::vector<BlockSpan> blocks;
  const std::span<const int32_t> words(table.words);
  BlockContent content;
  for (int k = 0; k <= table.lastBlockIndex && k < kBlockIndexLast; ++k) {
    size_t at = static_cast<size_t>(std::max<int16_t>(table.blockStart[k], 0));
    BlockSpan block;
    block.beatMark = at < words.size() && words[at] == word::kBeatMark;
    if (at < words.size() && (words[at] == word::kToggleMark || words[at] == word::kBeatMark)) ++at;
    if (at >= words.size() || readBlock(words.subspan(at), content) != 0) break;
    block.units = content.durationUnits;
    block.notes = std::any_of(content.entries.begin(), content.entries.end(), [](const BlockEntry& e) { return !e.rest; });
    blocks.push_back(block);
  }
  return blocks;
}

// The compile a play would run on the text; nothing, with the compiler's message, when it refuses
// the text or cuts it short.
std::optional<Measured> measure(const std::string& text, const RepeatCompileParts& parts, std::string& error) {
  auto table = std::make_unique<BlockTable>();
  CompilerState state;
  state.blockDurationLimit = blockDurationLimitFor("|");
  MelamState melam = parts.melam;
  HeadlessPlayHost host(parts.tempoBox);
  RecordingPrompts prompts;
  NullPump pump;
  TextCompiler compiler({state, melam, parts.frequencies, parts.pitch, *table, host, prompts, pump});
  const int16_t result = compiler.compileText(text + "-");
  if (result != compile_result::kDone || !prompts.shown.empty()) {
    error = prompts.shown.empty() ? "The passage cannot be compiled" : prompts.shown.front().text;
    return std::nullopt;
  }
  endBlockTable(*table);
  return Measured{blocksOf(*table), state.tempoUnits};
}

double secondsAt(const SampleClock& clock, int64_t units) {
  return static_cast<double>(clock.samplesAtUnits(units)) / clock.rate();
}
}  // namespace

std::vector<TextRange> repeatPhrases(std::string_view text, size_t selectionStart, size_t selectionLength) {
  const bool selected = selectionLength > 0 && selectionStart < text.size();
  const TextRange passage = selected ? TextRange{selectionStart, std::min(text.size(), selectionStart + selectionLength)}
                                     : paragraphAround(text, std::min(selectionStart, text.size()));
  std::vector<TextRange> phrases;
  for (const Piece& piece : cutPassage(text, passage, selected)) phrases.push_back(piece.range);
  return phrases;
}

std::optional<std::vector<RepeatRound>> buildRepeatRounds(std::string_view text, const std::vector<TextRange>& phrases,
                                                          const RepeatCompileParts& parts, std::string& error) {
  if (phrases.empty()) {
    error = "There is no phrase to repeat here";
    return std::nullopt;
  }
  // The context of each phrase is read from the start of the passage they make up.
  const TextRange passage{phrases.front().from, phrases.back().to};
  const std::vector<Piece> pieces = cutPassage(text, passage, true);
  std::vector<RepeatRound> rounds;
  for (const TextRange& phrase : phrases) {
    // A bar holding thaalam marks is cut at each of them here: its first piece has the context
    // it starts in, its last the speed it ends at.
    Context before;
    int speedAfter = 0;
    bool found = false;
    for (const Piece& piece : pieces) {
      if (piece.range.from < phrase.from || piece.range.to > phrase.to) continue;
      if (!found) before = piece.before;
      found = true;
      speedAfter = piece.speedAfter;
    }
    RepeatRound round;
    round.phrase = phrase;
    addWritten(round, before.written());
    copyPhrase(text, phrase, round);
    addWritten(round, std::string(static_cast<size_t>(speedAfter), ')') + " |\n");
    const auto called = measure(round.text, parts, error);
    if (!called) return std::nullopt;
    if (!called->notes()) continue;
    round.phraseUnits = called->units();
    std::string gap;
    for (const BlockSpan& block : called->blocks)
      if (block.units > 0) gap += std::string(block.beatMark ? "+- " : "") + restsOf(block.units, called->tempoUnitsAfter) + " |\n";
    addWritten(round, gap);
    if (round.text.size() > kMaxPlayTextBytes) {
      error = "A phrase is too long to repeat: split it or choose a shorter one";
      return std::nullopt;
    }
    const auto whole = measure(round.text, parts, error);
    if (!whole) return std::nullopt;
    if (whole->units() != 2 * round.phraseUnits) {
      error = "The gap after a phrase cannot be made as long as the phrase";
      return std::nullopt;
    }
    rounds.push_back(std::move(round));
  }
  if (rounds.empty()) {
    error = "There is no note to repeat here";
    return std::nullopt;
  }
  return rounds;
}

std::string repeatText(const std::vector<RepeatRound>& rounds, size_t first, size_t count) {
  std::string text;
  for (size_t k = first; k < std::min(rounds.size(), first + count); ++k) text += rounds[k].text;
  return text;
}

bool fitsOnePlay(const std::vector<RepeatRound>& rounds, const RepeatCompileParts& parts) {
  const std::string text = repeatText(rounds, 0, rounds.size());
  if (text.size() > kMaxPlayTextBytes) return false;
  std::string error;
  const auto whole = measure(text, parts, error);
  int64_t units = 0;
  for (const RepeatRound& round : rounds) units += 2 * round.phraseUnits;
  return whole && whole->units() == units;
}

ExpectedPiece joinedWindows(const std::vector<AnswerWindow>& windows, bool drawn) {
  ExpectedPiece joined;
  for (const AnswerWindow& window : windows) {
    const ExpectedPiece& piece = drawn ? window.drawn : window.piece;
    joined.saHz = piece.saHz;
    joined.lengthSeconds = std::max(joined.lengthSeconds, piece.lengthSeconds);
    for (ExpectedNote note : piece.notes) {
      note.index = static_cast<int>(joined.notes.size());
      joined.notes.push_back(note);
    }
    // Each answer's contour ends on a break, so no line joins one round to the next.
    joined.contour.insert(joined.contour.end(), piece.contour.begin(), piece.contour.end());
  }
  return joined;
}

int64_t tableUnits(const BlockTable& table) {
  int64_t total = 0;
  for (const BlockSpan& block : blocksOf(table)) total += block.units;
  return total;
}

std::vector<AnswerWindow> answerWindows(const BlockTable& played, int32_t sampleRate, double saHz,
                                        const std::vector<RepeatRound>& rounds, size_t first, size_t count) {
  const size_t last = std::min(rounds.size(), first + count);
  ExpectedPiece whole;
  whole.saHz = saHz;
  appendTable(whole, played, sampleRate, 0.0, 0);
  int64_t music = 0;
  for (size_t k = first; k < last; ++k) music += 2 * rounds[k].phraseUnits;
  // What the table holds before the rounds is the count-in.
  int64_t units = std::max<int64_t>(tableUnits(played) - music, 0);
  const SampleClock clock(sampleRate);
  std::vector<AnswerWindow> windows;
  int64_t textAt = 0;
  for (size_t k = first; k < last; ++k) {
    const RepeatRound& round = rounds[k];
    const double called = secondsAt(clock, units);
    AnswerWindow window;
    window.round = k;
    window.startSeconds = secondsAt(clock, units + round.phraseUnits);
    window.endSeconds = secondsAt(clock, units + 2 * round.phraseUnits);
    const double shift = window.startSeconds - called;
    ExpectedPiece& piece = window.piece;
    piece.saHz = saHz;
    piece.lengthSeconds = window.endSeconds;
    ExpectedPiece& both = window.drawn;
    both.saHz = saHz;
    both.lengthSeconds = window.endSeconds;
    for (const ExpectedNote& note : whole.notes) {
      if (note.onsetSeconds < called || note.onsetSeconds >= window.startSeconds) continue;
      both.notes.push_back(note);
      ExpectedNote moved = note;
      moved.index = static_cast<int>(piece.notes.size());
      const int64_t at = note.editorStart - textAt;
      moved.editorStart = at >= 0 && at < static_cast<int64_t>(round.editorPos.size()) ? round.editorPos[at] : -1;
      moved.onsetSeconds += shift;
      moved.steadyEndSeconds += shift;
      moved.endSeconds += shift;
      piece.notes.push_back(moved);
    }
    piece.contour.push_back({window.startSeconds, std::numeric_limits<double>::quiet_NaN()});
    for (const ContourPoint& point : whole.contour)
      if (point.seconds >= called && point.seconds <= window.startSeconds) {
        both.contour.push_back(point);
        piece.contour.push_back({point.seconds + shift, point.cents});
      }
    piece.contour.push_back({window.endSeconds, std::numeric_limits<double>::quiet_NaN()});
    both.contour.insert(both.contour.end(), piece.contour.begin(), piece.contour.end());
    both.notes.insert(both.notes.end(), piece.notes.begin(), piece.notes.end());
    for (size_t n = 0; n < both.notes.size(); ++n) both.notes[n].index = static_cast<int>(n);
    windows.push_back(std::move(window));
    units += 2 * round.phraseUnits;
    textAt += static_cast<int64_t>(round.text.size());
  }
  return windows;
}

}  // namespace swarodi
