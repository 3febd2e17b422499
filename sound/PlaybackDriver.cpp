#include "sound/PlaybackDriver.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/NumericText.h"
#include "common/ProgramFolders.h"
#include "sound/BlockPieces.h"
#include "sound/BlockTempo.h"
#include "sound/DroneFileCheck.h"
#include "sound/ManualBeat.h"
#include "sound/SruthiFileChoice.h"
#include "sound/TempSruthiFile.h"
#include "sound/ThaalamChoices.h"

namespace swarodi {

namespace {
constexpr int16_t kBitA = 1;
constexpr int16_t kBitB = 2;
// Longest sleep while waiting on the device; its done listener ends the wait sooner.
constexpr int kDeviceWaitMs = 20;
// A piece never sounds longer than this, however slow the play: well inside a render buffer.
constexpr int64_t kLongestPieceUnits = 4 * kUnitsPerSecond;

int64_t dataFileLength(const std::string& name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(sruthiFilePath(name), error);
  return error ? 0 : static_cast<int64_t>(size);
}

}  // namespace

PlaybackDriver::PlaybackDriver(const PlaybackContext& context)
    : fileLength(dataFileLength),
      droneUsable([this](const std::string& name) { return isUsableDrone(name, c_.settings.sampleRate); }),
      c_(context) {
  c_.device.normalPointer = [&window = c_.window] { window.setBusyPointer(false); };
  c_.device.wave.setDoneListener([&pump = c_.pump] { pump.wake(); });
}

void PlaybackDriver::startPlayback() {
  PlaySettings& settings = c_.settings;
  c_.play.playStopFlag = false;
  showPlayBlock = c_.play.showPlayBlockChecked ? 1 : 0;
  if (showPlayBlock) {
    c_.window.focusEditor();
    rememberedSelStart = c_.window.selectionStart();
    rememberedSelLength = c_.window.selectionLength();
    // A segment's offset is 1-based; the first segment's 0 adds nothing.
    const int start = c_.compiler.playTextStart + std::max(c_.play.segmentTextOffset - 1, 0);
    const int length = c_.table.blockTextStart[1] > 0 ? c_.table.blockTextStart[1] - 1 : 0;
    c_.window.selectEditorText(start, length);
    if (length != 0) showDirectivesOf(start, length);
  }
  const int32_t rememberedVolume = settings.sruthiVolume;
  chooseSruthiFile();
  const bool zeroed = settings.sruthiVolume == 0 && rememberedVolume != 0;
  int32_t level = isFlute(settings.instrumentCode) ? 2 * settings.sruthiVolume : settings.sruthiVolume;
  lastResult = runPlayback(c_.table.lastBlockIndex, settings.instrumentCode, level, 2, settings.sruthiFile);
  if (!zeroed) settings.sruthiVolume = rememberedVolume;
  if (exitRequested || c_.play.playStopFlag) return;
  c_.window.focusEditor();
  if (showPlayBlock) c_.window.selectEditorText(rememberedSelStart, rememberedSelLength);
  if (c_.play.playStartAtCursor && c_.compiler.playTextStart == 0 && rememberedSelLength == 0)
    c_.window.selectEditorText(rememberedSelStart, 0);
  c_.window.setTempoBoxVisible(true);
}

void PlaybackDriver::chooseSruthiFile() {
  if (swarodi::chooseSruthiFile(c_.settings, c_.prompts)) c_.window.checkSruthiVolumeItem(0);
}

int16_t PlaybackDriver::runPlayback(int16_t lastBlockIndex, int32_t instrumentCode, int32_t& sruthiLevel, int mode,
                                    std::string& sruthiFile) {
  if (playBusy) {
    c_.device.stopAndClose();
    playBusy = false;
    return 0;
  }
  playBusy = true;
  // The manual beats' synthesizer loads while the first block is made and queued.
  if (c_.settings.thaalamMode == ThaalamMode::Manual && mode != 0) c_.device.midi.prepare();
  if (!isValidInstrumentCode(instrumentCode)) {
    c_.prompts.message("Invalid Instrument Num" + withLeadingBlank(int64_t{instrumentCode}), "INITPLBN");
    playBusy = false;
    return -1;
  }
  sruthiLevel = std::min(sruthiLevel, 20);
  if (mode != 0) mode = 2;
  inPieces_ = renderInPieces && mode == 2 && c_.play.speed.adjustable;
  const std::string toneTableFile = instrumentEntry(instrumentCode).toneTableFile;
  if (fileLength(toneTableFile) <= 0) {
    c_.prompts.message("File " + toneTableFile + " not found");
    c_.window.setBusyPointer(false);
    playBusy = false;
    return -1;
  }
  if (sruthiFile.empty()) sruthiFile = instrumentEntry(instrumentCode).defaultSruthiFile;
  if (fileLength(sruthiFile) <= 0) {
    c_.prompts.message("Unable to open " + sruthiFile + ": Music will play without sruthi");
    sruthiLevel = 0;
    sruthiFile = toneTableFile;
    c_.window.disableSruthiVolumeMenu();
  } else if (!droneUsable(sruthiFile) && reportedDamagedDrones_.insert(sruthiFile).second) {
    c_.prompts.message("Sruthi file " + sruthiFile + " is damaged: Music will play without sruthi");
  }
  driverLastBlock = lastBlockIndex;
  if (const int32_t loaded = c_.renderer.prepare(toneTableFile.c_str(), sruthiFile.c_str(), instrumentCode);
      loaded != 0) {
    c_.prompts.message("Error in loadtonetab() " + withLeadingBlank(int64_t{loaded}), "INITPLBIN");
    playBusy = false;
    return -1;
  }
  pieceToneTableFile_ = toneTableFile;
  pieceSruthiFile_ = sruthiFile;
  autoBeatToggle = false;
  if (!playFirstBlock(instrumentCode, sruthiLevel)) {
    playBusy = false;
    return -1;
  }
  if (mode == 0) {
    waitForDone();
    c_.device.wave.unprepareHeader(c_.device.waveHeader);
    c_.device.stopAndClose();
    playBusy = false;
    return 0;
  }
  // A single block (a trial) leaves the buttons as they were; a play may be paused from here on.
  c_.window.showButtonReady(kPauseButton);
  if (c_.device.midiIsOpen) {
    c_.device.midi.shortMessage(kCleanupNoteOff);
    c_.device.closeMidi();
  }
  if (c_.settings.thaalamMode == ThaalamMode::Manual) c_.device.openMidi(c_.pump);
  const int16_t result = playNextBlocks(instrumentCode, sruthiLevel);
  c_.device.closeMidi();
  playBusy = false;
  return result;
}

int PlaybackDriver::applyThaalamMarks(int block, bool firstBlock, Pass& pass) {
  PlaySettings& settings = c_.settings;
  const int32_t w = c_.table.words[c_.table.blockStart[block]];
  const int skip = (w == word::kToggleMark || w == word::kBeatMark) ? 1 : 0;
  switch (settings.thaalamMode) {
    case ThaalamMode::Auto:
      if (w == word::kToggleMark) {
        if (autoBeatToggle) {
          autoBeatToggle = false;
          settings.beatCount = settings.beatCycleLength;
          pass.restartFlag = 1;
        } else {
          autoBeatToggle = true;
          settings.beatCount = 0;
        }
      } else if (!firstBlock) {
        pass.restartFlag = 0;
      }
      break;
    case ThaalamMode::Manual:
      if (w == word::kBeatMark) settings.beatCount = 0;
      if (!firstBlock) pass.pendingBeat = w == word::kBeatMark;
      break;
    case ThaalamMode::None:
      if (firstBlock) silenceAutoBeats(settings);
      break;
  }
  return skip;
}

int32_t PlaybackDriver::renderBlock(int block, int skip, int16_t* target, int32_t instrumentCode, int32_t sruthiLevel,
                                    int32_t restartFlag) {
  const BlockTable& table = c_.table;
  // The end words follow the last block's 149; a Play that reuses the table has reset blockTableFill.
  const int lastBlock = std::clamp<int>(driverLastBlock, 0, static_cast<int>(table.blockStart.size()) - 2);
  const size_t tableEnd =
      std::min<size_t>(static_cast<size_t>(table.blockStart[lastBlock + 1]) + 2, table.words.size());
  const size_t first = std::min<size_t>(static_cast<size_t>(table.blockStart[block] + skip), tableEnd);
  const std::span<const int32_t> words(table.words.data() + first, tableEnd - first);
  BlockTempoScope tempo(c_.settings);
  tempo.useBlock(table, block);
  return c_.renderer.render(words, target, instrumentCode, sruthiLevel, restartFlag);
}

int32_t PlaybackDriver::renderPiece(Pass& pass, bool firstBlock, int16_t* target, QueuedBlock& rendered,
                                    int32_t instrumentCode, int32_t sruthiLevel) {
  const int block = cursor_.block;
  const bool opens = cursor_.from == 0;
  rendered = {block, 0, false, false, opens, cursor_.from};
  if (block > driverLastBlock) return renderBlock(block, 0, target, instrumentCode, sruthiLevel, 0);  // the end words
  const BlockTable& table = c_.table;
  int32_t restart = 0;
  if (opens) {
    const int skip = applyThaalamMarks(block, firstBlock, pass);
    restart = firstBlock ? 1 : pass.restartFlag;
    rendered.cycleRestart = restart != 0;
    rendered.beatMark = table.words[table.blockStart[block]] == word::kBeatMark;
    const size_t first = static_cast<size_t>(table.blockStart[block] + skip);
    const size_t end = std::min<size_t>(static_cast<size_t>(table.blockStart[block + 1]), table.words.size());
    // A block the reader refuses goes to the synthesizer whole, which reports it as before.
    if (first >= end || readBlock(std::span(table.words.data() + first, end - first), cursor_.content) != 0) {
      cursor_.block = block + 1;
      return renderBlock(block, skip, target, instrumentCode, sruthiLevel, restart);
    }
    if (restart != 0) cursor_.aksharams = 0;
  }
  const auto aksharamUnits =
      std::max<int64_t>(1, std::llround(blockAksharamSeconds(table, block, c_.settings) * kUnitsPerSecond));
  const BlockContent& content = cursor_.content;
  const int64_t from = cursor_.from;
  PlaySpeed& speed = c_.play.speed;
  PieceSpan span{from, 0};
  if (speed.waiting() && !cursor_.landing) {
    // A phrase already sounding ends at the speed it began with; one beginning later is cut at
    // the boundary and goes on at the new speed.
    const int64_t sounding = std::max(from, phraseSoundingPast(content, from));
    cursor_.landing =
        sounding + unitsToBoundary(cursor_.aksharams + static_cast<double>(sounding - from) / aksharamUnits, aksharamUnits);
  }
  if (cursor_.landing && *cursor_.landing == from) {
    span.resumesCut = true;
    cursor_.landing.reset();
    if (speed.waiting()) {
      speed.heard = speed.requested;
      speed.changes.push_back({renderedSamples_, speed.heard});
      cursor_.origin = from;
    }
  }
  const HeardClock clock{cursor_.origin, heardScale(speed.heard)};
  const int64_t toBoundary = unitsToBoundary(cursor_.aksharams, aksharamUnits);
  const auto longest = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(kLongestPieceUnits) / clock.scale));
  span.to = std::min({content.durationUnits, from + (toBoundary == 0 ? aksharamUnits : toBoundary), from + longest});
  if (cursor_.landing) {
    span.cutAt = *cursor_.landing;
    span.to = std::min(span.to, span.cutAt);
  }
  if (!pieceWords(content, span, clock, pieceWords_)) return render_error::kBadArgument;
  rendered.heardScale = clock.scale;
  int32_t n = 0;
  {
    BlockTempoScope tempo(c_.settings);
    tempo.useBlock(table, block);
    c_.settings.aksharamSeconds *= clock.scale;
    rendered.samplesPerAksharam = samplesPerAksharam(c_.settings);
    n = c_.renderer.renderPiece(pieceWords_, target, instrumentCode, sruthiLevel, restart,
                                clock.at(span.to) - clock.at(span.from));
  }
  cursor_.aksharams += static_cast<double>(span.to - from) / static_cast<double>(aksharamUnits);
  cursor_.from = span.to;
  if (span.to >= content.durationUnits) {
    const int64_t length = content.durationUnits;
    cursor_.block = block + 1;
    cursor_.from = 0;
    cursor_.origin -= length;
    if (cursor_.landing) *cursor_.landing -= length;
  }
  return n;
}

bool PlaybackDriver::playFirstBlock(int32_t instrumentCode, int32_t sruthiLevel) {
  try {
    Pass pass;
    QueuedBlock first{0, 0, true, c_.table.words[c_.table.blockStart[0]] == word::kBeatMark};
    renderedSamples_ = 0;
    cursor_ = {};
    int32_t n = 0;
    if (inPieces_) {
      n = renderPiece(pass, true, c_.buffers.renderBufferA, first, instrumentCode, sruthiLevel);
    } else {
      const int skip = applyThaalamMarks(0, true, pass);
      n = renderBlock(0, skip, c_.buffers.renderBufferA, instrumentCode, sruthiLevel, 1);
    }
    if (n < 0) {
      c_.prompts.message("playbytes " + withLeadingBlank(int64_t{2} * n));
      return false;
    }
    c_.device.wave.setSampleRate(c_.settings.sampleRate);
    if (c_.device.openWaveDevice() != 0) return false;
    timeline.restart(SampleClock(c_.device.wave.sampleRate()));
    if (c_.device.queueBuffer(static_cast<uint32_t>(2 * n), c_.buffers.renderBufferA) != 0) return false;
    first.samples = n;
    renderedSamples_ = n;
    timeline.queued(first);
    ++counts.blocksQueued;
    ++counts.piecesQueued;
    bufferFillState = kBitA;
    playingBuffer = 1;
    return true;
  } catch (const std::exception& error) {
    // The synthesizer's tables and buffers: a failed allocation or an unreadable sound file.
    c_.prompts.message(std::string("Unable to play: ") + error.what());
    return false;
  }
}

void PlaybackDriver::waitForDone() {
  // A closed device will never finish the header.
  while (!c_.device.waveHeader.done() && c_.device.waveIsOpen) c_.pump.waitForProgress(kDeviceWaitMs);
}

void PlaybackDriver::sendBeat(uint32_t message) {
  if (c_.device.midiIsOpen) c_.device.midi.shortMessage(message);
}

int16_t PlaybackDriver::playNextBlocks(int32_t instrumentCode, int32_t sruthiLevel) {
  if (c_.play.segmentTextOffset >= 2) --c_.play.segmentTextOffset;
  Pass pass;
  SoundDevice& device = c_.device;
  while (!c_.play.playStopFlag) {
    if (playingBuffer == 0) {
      int16_t* buffer = nullptr;
      if (bufferFillState & kBitA) {
        playingBuffer = 1;
        buffer = c_.buffers.renderBufferA;
      } else if (bufferFillState == kBitB) {
        playingBuffer = 2;
        buffer = c_.buffers.renderBufferB;
      }
      if (buffer != nullptr) {
        if (pass.pendingBeat && c_.settings.thaalamMode == ThaalamMode::Manual) {
          sendBeat(beatProgramMessage(c_.settings));
          sendBeat(beatNoteOnMessage(c_.settings));
          if (device.midiIsOpen) ++counts.beatsSent;
          pass.pendingBeat = false;
          pass.noteSounding = true;
        }
        if (const int queued = device.queueBuffer(pass.lastBlockBytes, buffer); queued != 0) {
          playingBuffer = 0;
          return static_cast<int16_t>(queued);
        }
        const QueuedBlock& queued = rendered_[playingBuffer - 1];
        if (queued.blockStart) ++counts.blocksQueued;
        ++counts.piecesQueued;
        timeline.queued(queued);
        if (showPlayBlock && queued.blockStart) highlightBlock(inPieces_ ? queued.block : pass.k - 1);
      }
    }

    if (bufferFillState != 3) {
      const bool intoA = bufferFillState == kBitB;
      int16_t* target = intoA ? c_.buffers.renderBufferA : c_.buffers.renderBufferB;
      QueuedBlock& rendered = rendered_[intoA ? 0 : 1];
      const auto renderAhead = [&](int block) {
        if (inPieces_) return renderPiece(pass, false, target, rendered, instrumentCode, sruthiLevel);
        const int skip = applyThaalamMarks(block, false, pass);
        rendered = {block, 0, pass.restartFlag != 0, c_.table.words[c_.table.blockStart[block]] == word::kBeatMark};
        return renderBlock(block, skip, target, instrumentCode, sruthiLevel, pass.restartFlag);
      };
      int32_t n = pass.tailRendered ? -1 : renderAhead(pass.k);
      if (!intoA) c_.window.setBusyPointer(false);
      // The end words: the repeat's first block goes into the free buffer at once, so it has no
      // gap. Each repeat begins the piece afresh (drone, echo and beat cycle from their start), so
      // a looped play sounds exactly like the piece rendered again; a count-in sounds only before
      // the first.
      if (n < 0 && c_.play.segmentCount < 2 && c_.window.loopChecked() &&
          c_.renderer.prepare(pieceToneTableFile_.c_str(), pieceSruthiFile_.c_str(), instrumentCode) == 0) {
        pass.k = std::clamp<int>(c_.play.loopStartBlock, 0, driverLastBlock);
        pass.tailRendered = false;
        autoBeatToggle = false;
        restartAutoBeats(c_.settings);
        ++counts.loopRestarts;
        cursor_ = {};
        cursor_.block = pass.k;
        n = renderAhead(pass.k);
        rendered.cycleRestart = true;
      } else if (n < 0 && !pass.tailRendered) {
        // The ending is queued like a block, so Stop and the done bit treat it as one.
        pass.tailRendered = true;
        n = c_.renderer.renderTail(target, sruthiLevel);
        if (n <= 0) n = -1;
      }
      if (n < 0) {
        waitForDone();
        if (device.waveIsOpen) {
          device.wave.unprepareHeader(device.waveHeader);
          device.wave.reset();
          device.wave.close();
          device.waveIsOpen = false;
        }
        return -1;
      }
      pass.lastBlockBytes = static_cast<uint32_t>(2 * n);
      rendered.samples = n;
      renderedSamples_ += n;
      bufferFillState |= intoA ? kBitA : kBitB;
    }

    if (playingBuffer != 0 && device.waveHeader.done()) {
      bufferFillState &= static_cast<int16_t>(~(playingBuffer == 1 ? kBitA : kBitB));
      device.wave.unprepareHeader(device.waveHeader);
      device.waveHeader.flags.store(0);
      playingBuffer = 0;
      ++pass.k;
      if (pass.noteSounding) {
        sendBeat(beatNoteOffMessage(c_.settings));
        pass.noteSounding = false;
      }
    }
    // Both buffers full and one sounding (or paused): nothing to do until the device moves on.
    if (bufferFillState == 3 && playingBuffer != 0 && !device.waveHeader.done())
      c_.pump.waitForProgress(kDeviceWaitMs);
    else
      c_.pump.yield();
  }
  return 0;
}

void PlaybackDriver::showDirectivesOf(int editorPos, int length) {
  const std::string editor = c_.window.editorText();
  if (editorPos < 0 || static_cast<size_t>(editorPos) >= editor.size()) return;
  const std::string selected = editor.substr(static_cast<size_t>(editorPos), static_cast<size_t>(length));
  if (selected.find('{') == std::string::npos) return;
  // The tempo shown may change; the beat interval comes from each block's own tempo.
  const double aksharamSeconds = c_.settings.aksharamSeconds;
  c_.window.applyDirectivesForDisplay(selected);
  c_.settings.aksharamSeconds = aksharamSeconds;
}

void PlaybackDriver::highlightBlock(int block) {
  const auto& textStart = c_.table.blockTextStart;
  if (block < 0 || block > driverLastBlock) return;
  const int start = c_.compiler.playTextStart + textStart[block] + c_.play.segmentTextOffset - 1;
  int length = 0;
  if (block < driverLastBlock) {
    length = textStart[block + 1] - textStart[block];
  } else {
    const int textLength = static_cast<int>(c_.play.playText.size());
    if (textStart[block] >= textLength) return;
    length = textLength - textStart[block];
  }
  c_.window.selectEditorText(start, length);
  showDirectivesOf(start, length);
}

}  // namespace swarodi
