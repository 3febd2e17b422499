#pragma once
// Turns a compiled BlockTable into sound: prepares the synthesizer, renders block 0 and starts
// the device, then keeps exactly one block rendered ahead of the one playing, alternating the
// two render buffers, until the end words or Stop. On the way it applies the thaalam marks that
// begin blocks, sounds manual beats on the MIDI output, highlights the playing block and loops.
//
// Playing loop protocol (one pass, repeated while playStopFlag is 0):
//   1. nothing queued: queue the waiting buffer (manual beat first), highlight its block;
//   2. a buffer free: render the next block into it; the end words end or restart the piece;
//   3. the queued buffer done: retire it (beat note off);
//   4. yield, so that Stop, Pause and the window act between passes; with both buffers full and
//      the device busy or paused, wait for its progress or an event instead of spinning.
// bufferFillState has bit 1 for renderBufferA holding a block, bit 2 for B; playingBuffer is
// 0 (none), 1 (A) or 2 (B) on the device.
#include <array>
#include <optional>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/EventPump.h"
#include "common/Prompts.h"
#include "notation/BlockTable.h"
#include "notation/CompilerState.h"
#include "sound/BlockRenderer.h"
#include "sound/PlayHost.h"
#include "sound/PlayPreparation.h"
#include "sound/PlaySettings.h"
#include "sound/PlayTimeline.h"
#include "sound/SampleBuffers.h"
#include "sound/SoundDevice.h"
#include "sound/synth/BlockReader.h"

namespace swarodi {

struct PlaybackContext {
  PlaySettings& settings;
  BlockTable& table;
  CompilerState& compiler;
  PlayPreparationState& play;
  SoundDevice& device;
  BlockRenderer& renderer;
  SampleBuffers& buffers;
  PlayHost& window;
  Prompts& prompts;
  EventPump& pump;
};

// What happened during plays, for reports.
struct PlaybackCounts {
  int blocksQueued = 0;  // every queued block, block 0 included
  int piecesQueued = 0;  // every queued buffer, a block's pieces each
  int loopRestarts = 0;
  int beatsSent = 0;  // manual beat notes sent
};

class PlaybackDriver {
 public:
  explicit PlaybackDriver(const PlaybackContext& context);

  // The play of the current table with the window's settings; returns when it ended or stopped.
  void startPlayback();
  // The drone file of the next play, honouring a fine adjustment.
  void chooseSruthiFile();
  // Mode 2 plays the table, mode 0 block 0 only (trial notes). A call during a play stops that
  // play instead. sruthiLevel and sruthiFile change in place. The result is informational.
  int16_t runPlayback(int16_t lastBlockIndex, int32_t instrumentCode, int32_t& sruthiLevel, int mode,
                      std::string& sruthiFile);

  // A data file's length in bytes; not positive when missing or empty.
  std::function<int64_t(const std::string&)> fileLength;
  // Whether a sruthi file that is there holds a drone that can be played.
  std::function<bool(const std::string&)> droneUsable;

  bool playBusy = false;
  int16_t bufferFillState = 0;
  int16_t playingBuffer = 0;
  int16_t driverLastBlock = 0;
  bool autoBeatToggle = false;
  bool showPlayBlock = false;
  int rememberedSelStart = 0;
  int rememberedSelLength = 0;
  bool exitRequested = false;
  int16_t lastResult = 0;  // of the last runPlayback
  PlaybackCounts counts;
  // The blocks queued on the device since it was last opened.
  PlayTimeline timeline;
  // A play (not a trial) whose speed may change renders each block in pieces of about an
  // aksharam, so that a change is heard soon and lands on an aksharam boundary; otherwise one
  // call renders a block.
  bool renderInPieces = false;

 private:
  struct Pass {
    int k = 1;
    uint32_t lastBlockBytes = 0;
    bool pendingBeat = false;
    bool noteSounding = false;
    int32_t restartFlag = 0;
    bool tailRendered = false;
  };

  // Where the rendering in pieces has got to.
  struct PieceCursor {
    int block = 0;
    int64_t from = 0;      // written units of the block already rendered
    double aksharams = 0;  // into the beat cycle at `from`
    BlockContent content;
    int64_t origin = 0;    // of the heard clock, in the block's written units
    std::optional<int64_t> landing;  // where a waiting change of speed will begin
  };

  bool playFirstBlock(int32_t instrumentCode, int32_t sruthiLevel);
  int32_t renderPiece(Pass& pass, bool firstBlock, int16_t* target, QueuedBlock& rendered, int32_t instrumentCode,
                      int32_t sruthiLevel);
  int16_t playNextBlocks(int32_t instrumentCode, int32_t sruthiLevel);
  int applyThaalamMarks(int block, bool firstBlock, Pass& pass);
  int32_t renderBlock(int block, int skip, int16_t* target, int32_t instrumentCode, int32_t sruthiLevel,
                      int32_t restartFlag);
  void highlightBlock(int block);
  void showDirectivesOf(int editorPos, int length);
  void sendBeat(uint32_t message);
  void waitForDone();

  PlaybackContext c_;
  bool inPieces_ = false;
  PieceCursor cursor_;
  std::vector<int32_t> pieceWords_;
  int64_t renderedSamples_ = 0;  // since the device opened, what is queued and what waits
  // What each render buffer holds, for the timeline when it is queued (0 A, 1 B).
  std::array<QueuedBlock, 2> rendered_{};
  // What the synthesizer was prepared with, so a Loop restart can begin the piece afresh.
  std::string pieceToneTableFile_;
  std::set<std::string> reportedDamagedDrones_;  // each is told once
  std::string pieceSruthiFile_;
};

}  // namespace swarodi
