#pragma once
// The verdicts of the last take beside the window: the share of notes in each class, in the
// colours the editor writes them in, and the five worst places; clicking a place chooses it.
#include <QDialog>
#include <QTextCharFormat>
#include <functional>
#include <string_view>
#include <vector>

#include "sound/practice/TakeScore.h"

class QLabel;
class QListWidget;

namespace swarodi {

// A verdict's colour on this background, readable on light and dark palettes alike.
QColor verdictColour(Verdict verdict, const QColor& background);
// Off, octave and missing notes are also underlined, each its own way, so no class is told by
// its colour alone.
QTextCharFormat::UnderlineStyle verdictUnderline(Verdict verdict);

class VerdictsPanel : public QDialog {
 public:
  explicit VerdictsPanel(QWidget* parent);

  // worst: note indexes, worst first. origin: where the verdicts came from.
  void showVerdicts(const TakeScore& score, const std::vector<int>& worst, std::string_view text, const QString& origin);
  // The text was edited since: the places no longer point at their notes.
  void showStale();

  std::function<void(int noteIndex)> placeChosen = [](int) {};

 private:
  void placeBesideWindow();

  bool placed_ = false;
  QLabel* origin_;
  QLabel* shares_;
  QListWidget* places_;
};

}  // namespace swarodi
