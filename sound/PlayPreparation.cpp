#include "sound/PlayPreparation.h"

#include <algorithm>

#include "sound/BlockTempo.h"
#include "sound/CountIn.h"
#include "sound/ThaalamChoices.h"

#include "notation/PlayTextLimit.h"

namespace swarodi {

int insertMarkDashes(std::string& text, char mark) {
  int count = 0;
  size_t p = text.find(mark);
  while (p != std::string::npos) {
    if (p + 1 >= text.size() || text[p + 1] != '-') {
      text.insert(p + 1, 1, '-');
      ++count;
    }
    p = text.find(mark, p + 2);
  }
  return count;
}

int16_t blockDurationLimitFor(std::string_view text) {
  return text.find_first_of("|+$") != std::string_view::npos ? 650 : 400;
}

PlayPreparation::PlayPreparation(PlayPreparationState& state, CompilerState& compiler, MelamState& melam,
                                 const FrequencyTable& frequencies, PlaySettings& settings, BlockTable& table,
                                 PlayHost& host, Prompts& prompts, EventPump& pump)
    : state_(state),
      compiler_(compiler),
      melam_(melam),
      settings_(settings),
      table_(table),
      host_(host),
      prompts_(prompts),
      textCompiler_({compiler, melam, frequencies, settings, table, host, prompts, pump}) {}

void PlayPreparation::playGivenText(const std::string& text) {
  givenText_ = &text;
  const bool showBlock = state_.showPlayBlockChecked;
  const bool atCursor = state_.playStartAtCursor;
  state_.showPlayBlockChecked = false;
  state_.playStartAtCursor = false;
  beginPlay();
  state_.showPlayBlockChecked = showBlock;
  state_.playStartAtCursor = atCursor;
  // The editor's own text compiles afresh at its next play.
  state_.compiledTextValid = false;
  givenText_ = nullptr;
}

void PlayPreparation::beginPlay() {
  playStarting();
  preparePlay();
  playEnded();
}

void PlayPreparation::preparePlay() {
  state_.savedSelLength = host_.selectionLength();
  if (state_.playStartAtCursor) {
    host_.setShowPlayBlockChecked();
    state_.showPlayBlockChecked = true;
  }
  if (host_.selectionLength() == 0 && state_.playStartAtCursor) {
    const int caret = host_.selectionStart();
    host_.selectEditorText(caret, static_cast<int>(host_.editorText().size()) - caret);
  }
  const bool hadSelection = !givenText_ && host_.selectionLength() > 0;
  if (givenText_) {
    state_.textToPlay = givenText_->substr(0, kMaxPlayTextBytes);
    compiler_.playTextStart = 0;
  } else if (hadSelection) {
    state_.textToPlay = host_.editorText().substr(host_.selectionStart(), host_.selectionLength());
    compiler_.playTextStart = host_.selectionStart();
  } else {
    state_.textToPlay = host_.editorText().substr(0, kMaxPlayTextBytes);
    compiler_.playTextStart = 0;
  }
  if (state_.textToPlay.empty()) {
    host_.setBusyPointer(false);
    host_.focusEditor();
    return;
  }
  host_.showButtonDisabled(kPlayButton);
  host_.showButtonDisabled(kPauseButton);
  host_.showButtonReady(kStopButton);
  host_.lockControlsForPlay();
  state_.segmentCount = splitInstrumentSegments(state_.textToPlay, settings_.menuInstrumentCode, state_.segments, prompts_);
  state_.segmentTextOffset = 0;
  if (state_.segmentCount > 1)
    playSegments(hadSelection);
  else
    playSingleSegment(hadSelection);
}

void PlayPreparation::compileForExport(const std::function<bool()>& exportTable) {
  exportTable_ = exportTable;
  preparePlay();
  exportTable_ = nullptr;
}

void PlayPreparation::prepareStart() {
  table_.blockTableFill = 0;
  compiler_.stopRequested = false;
  host_.setBusyPointer(true);
  host_.refreshMelamLabel(melam_);
}

void PlayPreparation::prepareText(bool hadSelection) {
  table_.lastBlockIndex = 0;
  compiler_.blockDurationLimit = blockDurationLimitFor(state_.textToPlay);
  state_.lastCompiledText = state_.textToPlay;
  int inserted = insertMarkDashes(state_.textToPlay, '$');
  inserted += insertMarkDashes(state_.textToPlay, '+');
  if (givenText_) {
    // The editor keeps its text: the practice track is not written into it.
  } else if (hadSelection) {
    const std::string editor = host_.editorText();
    const int start = host_.selectionStart();
    const int length = host_.selectionLength();
    host_.setEditorText(editor.substr(0, start) + state_.textToPlay + editor.substr(start + length));
    host_.selectEditorText(start, length + inserted);
  } else {
    const std::string editor = host_.editorText();
    const size_t played = std::min(editor.size(), state_.lastCompiledText.size());
    host_.setEditorText(state_.textToPlay + editor.substr(played));
  }
  if (state_.textToPlay.back() != '-') state_.textToPlay += '-';
  host_.readSwaraOptions(melam_);
}

void PlayPreparation::endTable() {
  endBlockTable(table_);
  state_.loopStartBlock = 0;
  host_.setBusyPointer(false);
  state_.compiledTextValid = true;
}

void PlayPreparation::putControlsBack() {
  host_.showButtonDisabled(kPauseButton);
  if (!compiler_.melamDirectiveSeen) host_.setMelamPanelVisible(true);
  if (!compiler_.tempoDirectiveSeen) host_.setTempoBoxVisible(true);
  host_.showButtonReady(kPlayButton);
  host_.unlockControlsAfterPlay();
  host_.focusEditor();
}

bool PlayPreparation::countInInvolved() const {
  return state_.countInApplied || countInWanted(state_.countInChecked, settings_.thaalamMode,
                                                settings_.beatCycleLength, samplesPerAksharam(settings_));
}

void PlayPreparation::addCountIn() {
  const SampleClock clock(settings_.sampleRate);
  const float step = samplesPerAksharam(blockAksharamSeconds(table_, 0, settings_), clock);
  state_.countInApplied = countInWanted(state_.countInChecked, settings_.thaalamMode, settings_.beatCycleLength, step) &&
                          prependCountIn(table_, settings_.beatCycleLength, step, clock);
  if (state_.countInApplied) state_.loopStartBlock = static_cast<int16_t>(settings_.beatCycleLength);
}

void PlayPreparation::playSingleSegment(bool hadSelection) {
  prepareStart();
  if (countInInvolved()) state_.compiledTextValid = false;
  if (state_.textToPlay != state_.lastCompiledText || !state_.compiledTextValid) {
    prepareText(hadSelection);
    const int16_t result = textCompiler_.compileText(state_.textToPlay);
    if (result == compile_result::kDone) {
      state_.playText = state_.textToPlay;
      endTable();
      addCountIn();
    } else {
      host_.setBusyPointer(false);
      state_.compiledTextValid = false;
    }
    compiled(0, result);
    if (result != compile_result::kDone) {
      putControlsBack();
      return;
    }
  }
  if (exportTable_) {
    exportTable_();
    return;
  }
  host_.showButtonReady(kPauseButton);
  startPlayback();
  restartAutoBeats(settings_);
  if (state_.playStopFlag) return;
  putControlsBack();
}

void PlayPreparation::playSegments(bool hadSelection) {
  playEachSegment(hadSelection);
  // A directive's instrument holds for its segment only; the menu's is in force again.
  settings_.instrumentCode = settings_.menuInstrumentCode;
  host_.setSruthiAdjustLabel(setPitchReference(settings_, settings_.sruthiIndex, settings_.instrumentCode));
}

void PlayPreparation::playEachSegment(bool hadSelection) {
  prepareStart();
  prepareText(hadSelection);
  if (exportTable_) {
    exportEachSegment();
    return;
  }
  host_.showButtonReady(kPauseButton);
  state_.segmentTextOffset = 0;
  bool firstPass = true;
  do {
    for (int k = 0; k < state_.segmentCount; ++k) {
      if (!compileSegment(k, k == 0 && firstPass)) return;
      state_.segmentTextOffset = k == 0 ? 0 : state_.segments.segmentTextStarts[k];
      startPlayback();
    }
    if (state_.playStopFlag) return;
    firstPass = false;
  } while (host_.loopChecked());
  restartAutoBeats(settings_);
  if (!state_.playStopFlag) putControlsBack();
}

// One pass, no Loop: the file holds the piece once.
void PlayPreparation::exportEachSegment() {
  for (int k = 0; k < state_.segmentCount; ++k)
    if (!compileSegment(k, k == 0) || !exportTable_()) return;
}

bool PlayPreparation::compileSegment(int k, bool opensThePiece) {
  table_.blockTableFill = 0;
  settings_.instrumentCode = state_.segments.segmentInstruments[k];
  host_.setSruthiAdjustLabel(setPitchReference(settings_, settings_.sruthiIndex, settings_.instrumentCode));
  state_.playText = state_.segments.segmentTexts[k];
  table_.lastBlockIndex = 0;
  const int16_t result = textCompiler_.compileText(state_.playText);
  if (result != compile_result::kDone) {
    host_.setBusyPointer(false);
    state_.compiledTextValid = false;
    compiled(k, result);
    putControlsBack();
    return false;
  }
  endTable();
  if (opensThePiece) addCountIn();
  compiled(k, result);
  return true;
}

}  // namespace swarodi
