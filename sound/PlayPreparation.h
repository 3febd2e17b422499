#pragma once
// Everything between a Play request and the playback driver: choosing the text, the compile
// cache, the "-" put after every thaalam mark and written back into the editor, the compile,
// the end of the table, one driver call (or one per instrument segment), and putting the
// controls back. Save Wav runs the same path, handing each compiled table to the export instead.
#include <cstdint>
#include <functional>
#include <string>

#include "notation/InstrumentSegments.h"
#include "notation/TextCompiler.h"
#include "sound/ExportCompile.h"
#include "sound/PlayHost.h"
#include "sound/PlaySettings.h"
#include "sound/PlaySpeed.h"

namespace swarodi {

// Inserts mark-then-"-" wherever the mark is not already followed by "-". Returns the count.
int insertMarkDashes(std::string& text, char mark);

// 650 when the text has a bar or a thaalam mark, else 400.
int16_t blockDurationLimitFor(std::string_view text);

struct PlayPreparationState {
  std::string textToPlay;
  std::string lastCompiledText;
  std::string playText;
  bool compiledTextValid = false;
  int32_t savedSelLength = 0;
  bool loopChecked = false;
  bool showPlayBlockChecked = false;
  bool countInChecked = false;
  bool countInApplied = false;  // the table holds a count-in
  int16_t loopStartBlock = 0;   // where a Loop repeat begins: after the count-in, which sounds once
  bool playStartAtCursor = false;
  int16_t segmentCount = 0;
  int32_t segmentTextOffset = 0;
  bool playStopFlag = false;
  InstrumentSegments segments;
  PlaySpeed speed;  // changed while a play runs; the table keeps the written tempo
};

class PlayPreparation : public ExportCompile {
 public:
  PlayPreparation(PlayPreparationState& state, CompilerState& compiler, MelamState& melam,
                  const FrequencyTable& frequencies, PlaySettings& settings, BlockTable& table, PlayHost& host,
                  Prompts& prompts, EventPump& pump);

  // Runs the driver; returns when the play has ended or was stopped.
  std::function<void()> startPlayback = [] {};
  // Told after every compile, with its result, before anything is played.
  std::function<void(int segment, int16_t result)> compiled = [](int, int16_t) {};
  // Told as every play begins and once it has ended, whatever asked for it; Save Wav is no play.
  std::function<void()> playStarting = [] {};
  std::function<void()> playEnded = [] {};

  void beginPlay();
  // Plays a text that is not the editor's (a practice track) with the document's drone and
  // thaalam: the editor is neither read nor written, and no block or note is marked in it.
  void playGivenText(const std::string& text);
  bool playsGivenText() const { return givenText_ != nullptr; }
  void compileForExport(const std::function<bool()>& exportTable) override;
  void putControlsBack() override;

 private:
  // Before any play that has or had one: the count-in follows the thaalam of the moment.
  void preparePlay();
  bool countInInvolved() const;
  void addCountIn();
  void prepareStart();
  void prepareText(bool hadSelection);
  void endTable();
  void playSingleSegment(bool hadSelection);
  void playSegments(bool hadSelection);
  void playEachSegment(bool hadSelection);
  void exportEachSegment();
  bool compileSegment(int k, bool opensThePiece);

  PlayPreparationState& state_;
  CompilerState& compiler_;
  MelamState& melam_;
  PlaySettings& settings_;
  BlockTable& table_;
  PlayHost& host_;
  Prompts& prompts_;
  TextCompiler textCompiler_;
  std::function<bool()> exportTable_;  // set while Save Wav compiles
  const std::string* givenText_ = nullptr;  // set while playGivenText plays
};

}  // namespace swarodi
