#include "notation/TextCompiler.h"

#include <algorithm>
#include <cmath>

#include "common/NumericText.h"
#include "notation/NotationTokens.h"
#include "thaalam/Tempo.h"

namespace swarodi {

namespace {
bool isCutMark(char ch) { return ch == '-' || ch == '|' || ch == '+' || ch == '$'; }

// Directive numbers past the 16-bit range stay out of range instead of wrapping.
constexpr int kDirectiveNumberCap = 100000;

constexpr const char* kTitle = "SWARODI";
}  // namespace

// Positions are 1-based, as in the text handed in.
struct TextCompiler::Walk {
  std::string_view text;
  int i = 0;
  int phraseStart = 1;
  int blockPhraseStart = 0;
  int32_t blockDuration = 0;
  int commentDepth = 0;
  int pendingMark = 0;  // 0 none, 1 bar, 2 "+", 3 "$"
  bool noteSeen = false;
  CharClass current = CharClass::Other;
};

TextCompiler::TextCompiler(CompileContext context)
    : ctx_(context), phrases_(context.state, context.melam, context.frequencies, context.pitch) {
  joinedBuffer_.reserve(256);
  heldMarkText_.reserve(64);
}

void TextCompiler::readTempoBox() {
  const Tempo::ForCompile tempo = Tempo::fromText(ctx_.host.tempoText()).forCompile();
  ctx_.state.tempoUnits = tempo.tempoUnits;
  if (tempo.boxText) ctx_.host.setTempoText(*tempo.boxText);
}

void TextCompiler::applyDirective(int melamNumber, int tempoNumber, int tempoDecimals) {
  CompilerState& state = ctx_.state;
  if (state.melamDirectiveSeen) {
    if (melamNumber >= 1 && melamNumber <= 72) ctx_.melam.melamNumber = static_cast<int16_t>(melamNumber);
    ctx_.host.setMelamLabel(" ");
    setMelamCodeFromNumber(ctx_.melam, ctx_.melam.melamNumber);
    variantsFromCode(ctx_.melam.MelamCode, ctx_.melam.SwaraVariants);
  }
  if (state.tempoDirectiveSeen) {
    ctx_.host.setTempoBoxVisible(false);
    if (state.practiceTrack) {
      // The box is left alone: it would correct such a tempo to 1..100.
      const double hundredths = tempoNumber / std::pow(10.0, tempoDecimals);
      const int16_t units = Tempo(hundredths).tempoUnits();
      if (units >= 1 && hundredths <= kLongestPracticeTempo) state.tempoUnits = units;
    } else if (tempoNumber >= 1 && tempoNumber <= 100) {
      ctx_.host.setTempoText(plainNumber(tempoNumber));
      state.tempoUnits = Tempo(tempoNumber).tempoUnits();
    }
  }
  state.melamDirectiveSeen = false;
  state.tempoDirectiveSeen = false;
}

int16_t TextCompiler::refusePhrase(const Walk& walk, const std::string& message) {
  ctx_.host.selectEditorText(ctx_.state.playTextStart + walk.blockPhraseStart - 1,
                             walk.phraseStart - walk.blockPhraseStart);
  ctx_.host.setBusyPointer(false);
  ctx_.prompts.message(std::string(joined_) + "\r\n" + message, kTitle);
  ctx_.host.showPlayButtonReady();
  return compile_result::kRefused;
}

bool TextCompiler::writeWord(int32_t value, int16_t& result) {
  BlockTable& table = ctx_.table;
  if (table.blockTableFill >= kBlockDataLimit) return refuseTableFull(result);
  table.words[table.blockTableFill] = value;
  ++table.blockTableFill;
  return true;
}

bool TextCompiler::refuseTableFull(int16_t& result) {
  ctx_.prompts.message("Total data exceeds maximum permitted", kTitle);
  result = compile_result::kDone;
  return false;
}

bool TextCompiler::compileAndCopy(Walk& walk, std::string_view phrase, bool& skipMarkStep, int16_t& result) {
  // Only a held "+" or "$" needs a copy; every other phrase is compiled where it stands.
  joined_ = phrase;
  if (!heldMarkText_.empty()) {
    joinedBuffer_.assign(heldMarkText_);
    joinedBuffer_.append(phrase);
    heldMarkText_.clear();
    joined_ = joinedBuffer_;
  }
  const PhraseResult compiled = phrases_.compile(joined_, phraseBuffer_);

  if (compiled.count == -1) {
    result = refusePhrase(walk, " Phrase exceeds 20 notes - split suitably");
    return false;
  }
  // Two scans of the whole phrase: find_first_of would test the set once per character.
  const bool hasMark = joined_.find('+') != std::string::npos || joined_.find('$') != std::string::npos;
  if (!hasMark && compiled.duration == 0) {
    skipMarkStep = true;
    return true;
  }
  if (compiled.duration > kMaxPhraseDuration) {
    result = refusePhrase(walk, "Phrase duration exceeds maximum - split suitably ");
    return false;
  }

  BlockTable& table = ctx_.table;
  walk.blockDuration += compiled.duration;
  if (walk.blockDuration > 16 * ctx_.state.blockDurationLimit) {
    if (!writeWord(word::kBlockEnd, result)) return false;
    walk.blockDuration = compiled.duration;
    ++table.lastBlockIndex;
    if (table.lastBlockIndex > kMaxBlockBoundaries) {
      ctx_.prompts.message("Total number of blocks exceeds maximum");
      --table.blockTableFill;
      --table.lastBlockIndex;
      result = compile_result::kDone;
      return false;
    }
    table.blockTextStart[table.lastBlockIndex] = walk.blockPhraseStart;
    table.blockStart[table.lastBlockIndex] = table.blockTableFill;
  }

  const int16_t phraseBegin = table.blockTableFill;
  if (phraseBegin == table.blockStart[table.lastBlockIndex])
    table.blockTempoUnits[table.lastBlockIndex] = ctx_.state.tempoUnits;
  if (phraseBegin + compiled.wordCount <= kBlockDataLimit) {
    std::copy_n(phraseBuffer_.begin(), compiled.wordCount, table.words.begin() + phraseBegin);
    table.blockTableFill = static_cast<int16_t>(phraseBegin + compiled.wordCount);
  } else {
    for (int w = 0; w < compiled.wordCount; ++w) {
      if (!writeWord(phraseBuffer_[w], result)) {
        table.blockTableFill = phraseBegin;
        return false;
      }
    }
  }
  recordNoteText(walk, phrase, phraseBegin, compiled.count);
  return true;
}

void TextCompiler::recordNoteText(const Walk& walk, std::string_view phrase, int phraseBegin, int noteCount) {
  BlockTable& table = ctx_.table;
  const int32_t first = table.words[phraseBegin];
  const int header = (first == word::kBeatMark || first == word::kToggleMark) ? phraseBegin + 1 : phraseBegin;
  if (table.words[header] <= word::kRest) return;
  const int held = static_cast<int>(joined_.size() - phrase.size());
  const int phraseAt = static_cast<int>(phrase.data() - walk.text.data()) + 1;
  const auto textPosition = [&](int joinedIndex) {
    return joinedIndex < held ? heldMarkAt_ + joinedIndex : phraseAt + joinedIndex - held;
  };
  for (int k = 0; k < noteCount; ++k) {
    const PhraseNoteText note = phrases_.noteText(k);
    const int32_t start = textPosition(note.start);
    table.noteText[header + 2 + 3 * k] = {start, textPosition(note.start + note.length - 1) - start + 1};
  }
}

bool TextCompiler::closeMarkedBlock(Walk& walk, char ch, int16_t& result) {
  BlockTable& table = ctx_.table;
  if (!writeWord(word::kBlockEnd, result)) return false;
  if (table.lastBlockIndex > kMaxBlockBoundaries) {
    ctx_.prompts.message("Number of blocks exceeds maximum");
    result = compile_result::kDone;
    return false;
  }
  ++table.lastBlockIndex;
  const bool markWaiting = (walk.pendingMark == 2 && ch != '+') || (walk.pendingMark == 3 && ch != '$');
  table.blockTextStart[table.lastBlockIndex] = markWaiting ? walk.phraseStart - 1 : walk.phraseStart;
  table.blockStart[table.lastBlockIndex] = table.blockTableFill;
  walk.blockPhraseStart = walk.phraseStart;
  walk.blockDuration = 0;
  walk.pendingMark = 0;
  return true;
}

int16_t TextCompiler::compileText(std::string_view text) {
  CompilerState& state = ctx_.state;
  phraseBuffer_.fill(0);
  heldMarkText_.clear();
  state.melamDirectiveSeen = false;
  state.tempoDirectiveSeen = false;
  state.speedFactor = 1;
  readTempoBox();

  Walk walk;
  walk.text = text;
  const int length = static_cast<int>(text.size());
  auto at = [&](int pos) { return text[pos - 1]; };

  for (walk.i = 1; walk.i <= length; ++walk.i) {
    ctx_.pump.yield();
    if (state.stopRequested) return compile_result::kStopped;

    char ch = at(walk.i);
    if (walk.commentDepth > 0) {
      if (ch == '[') ++walk.commentDepth;
      if (ch == ']') --walk.commentDepth;
      continue;
    }
    if (ch == '[') {
      walk.commentDepth = 1;
      continue;
    }

    if (ch == '{') {
      int melamNumber = 0;
      int tempoNumber = 0;
      int tempoDecimals = -1;  // digits after a practice track's decimal point
      int* target = nullptr;
      while (walk.i < length) {
        ++walk.i;
        ch = at(walk.i);
        if (ch == '}') {
          applyDirective(melamNumber, tempoNumber, std::max(tempoDecimals, 0));
          break;
        }
        if (ch == 'M' || ch == 'm') {
          state.melamDirectiveSeen = true;
          melamNumber = 0;
          target = &melamNumber;
        } else if (ch == 'T' || ch == 't') {
          state.tempoDirectiveSeen = true;
          tempoNumber = 0;
          tempoDecimals = -1;
          target = &tempoNumber;
        } else if (ch == '.' && target == &tempoNumber && state.practiceTrack && tempoDecimals < 0) {
          tempoDecimals = 0;
        } else if (ch >= '0' && ch <= '9' && target != nullptr) {
          *target = std::min(*target * 10 + (ch - '0'), kDirectiveNumberCap);
          if (target == &tempoNumber && tempoDecimals >= 0) ++tempoDecimals;
        }
      }
    }

    if (ch == ' ' || ch == '\r' || ch == '\n') continue;
    const CharClass previous = walk.current;
    if (ch >= '1' && ch <= '9') continue;
    walk.current = classifyNotationChar(ch);
    if (previous == CharClass::SwaraLetter && walk.current == CharClass::Vowel) walk.noteSeen = true;

    const bool last = walk.i == length;
    const bool cut = isCutMark(ch) || last || (walk.current == CharClass::SwaraLetter && !walk.noteSeen);
    if (!cut) {
      walk.blockPhraseStart = walk.phraseStart;
      continue;
    }

    if (ch == '|') walk.pendingMark = 1;
    if (ch == '+') walk.pendingMark = 2;
    if (ch == '$') walk.pendingMark = 3;
    std::string_view phrase;
    if (isCutMark(ch)) {
      phrase = text.substr(walk.phraseStart - 1, std::max(0, walk.i - walk.phraseStart));
      walk.phraseStart = (ch == '-' || ch == '|') ? walk.i + 1 : walk.i;
    } else if (last) {
      phrase = text.substr(walk.phraseStart - 1, std::max(0, walk.i - walk.phraseStart + 1));
      walk.phraseStart = walk.i + 1;
    } else {
      phrase = text.substr(walk.phraseStart - 1, std::max(0, walk.i - walk.phraseStart));
      walk.phraseStart = walk.i;
    }
    walk.noteSeen = false;

    bool skipMarkStep = false;
    if (!phrase.empty()) {
      if (phrase.front() == '+' || phrase.front() == '$') {
        heldMarkText_.assign(phrase);
        heldMarkAt_ = static_cast<int>(phrase.data() - text.data()) + 1;
      } else {
        int16_t result = compile_result::kDone;
        if (!compileAndCopy(walk, phrase, skipMarkStep, result)) return result;
      }
    }
    if (skipMarkStep) continue;

    walk.noteSeen = false;
    if (walk.pendingMark != 0) {
      int16_t result = compile_result::kDone;
      if (!closeMarkedBlock(walk, ch, result)) return result;
    }
  }
  ctx_.table.blockTextStart[ctx_.table.lastBlockIndex + 1] = length;
  return compile_result::kDone;
}

}  // namespace swarodi
