#pragma once
// A take's verdicts in the window: each note of the editor coloured by its class, the panel with
// the shares and the worst places, and the takes kept as a WAV with its verdicts beside it
// (Practice > Save Take..., Open Take..., Verdict Thresholds...).
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sound/practice/ExpectedNotes.h"
#include "sound/practice/TakeScore.h"

class QWidget;

namespace swarodi {

class EditorMarks;
class EditorView;
class Prompts;
class VerdictsPanel;
struct MainMenus;

class TakeVerdicts : public QObject {
 public:
  // expectedPiece: the notes a play of the editor's text sounds now, compiled as Save Wav
  // compiles (nothing when the compile failed). playText: plays a text that is not the editor's,
  // leaving the document as it was.
  TakeVerdicts(QWidget* window, MainMenus& menus, EditorView& editor, EditorMarks& marks, Prompts& prompts,
               std::function<std::optional<ExpectedPiece>()> expectedPiece,
               std::function<void(const std::string& text)> playText);

  // The end of a sung take: its samples from the moment the piece began, held against what a play
  // of the editor's text (its selection, when one was played) sounds with the settings of the
  // moment, unless the caller hands the notes it played. Shows the verdicts; Save Take keeps it.
  void takeEnded(std::vector<int16_t> samples, int32_t sampleRate, std::optional<ExpectedPiece> piece = std::nullopt);

  void openTake();
  void saveTake();
  void chooseThresholds();
  // The user edited the text: the colours and places no longer fit it.
  void textEdited();

  // Where a reopened take is drawn (the pitch lane), with its summary; and the place chosen in it.
  std::function<void(const ExpectedPiece& piece, const PitchTrack& sung, const std::string& summary)> showInLane;
  std::function<void(double seconds)> showPlaceInLane;
  // The lane of a take just sung already holds its curves: only the summary is added.
  std::function<void(const std::string& summary)> showSummaryInLane;

  const ScoreThresholds& thresholds() const { return thresholds_; }
  VerdictsPanel* panel() const { return panel_; }

 private:
  struct Take {
    std::vector<int16_t> samples;
    int32_t sampleRate = 0;
    ExpectedPiece piece;
    TakeScore score;
    std::vector<int> worst;
    std::string text;  // as the verdicts' positions read it
  };
  Take scored(std::vector<int16_t> samples, int32_t sampleRate, ExpectedPiece piece, const PitchTrack& sung);
  void show(Take take, const QString& origin);
  void placeChosen(int noteIndex);

  QWidget* window_;
  EditorView& editor_;
  EditorMarks& marks_;
  Prompts& prompts_;
  std::function<std::optional<ExpectedPiece>()> expectedPiece_;
  std::function<void(const std::string& text)> playText_;
  ScoreThresholds thresholds_;
  VerdictsPanel* panel_;
  std::optional<Take> take_;
  bool stale_ = false;
};

}  // namespace swarodi
