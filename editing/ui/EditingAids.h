#pragma once
// The main window's editing aids: the octave conversions, the bracket check, Find over the editor,
// and the gamakam viewer that every opener shares.
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>

#include "common/Prompts.h"
#include "editing/OctaveConversion.h"
#include "editing/TextFind.h"
#include "editing/ui/GamakamViewer.h"
#include "editing/ui/PlainTextFindTarget.h"

namespace swarodi {

class EditingAids {
 public:
  EditingAids(QPlainTextEdit* editor, Prompts& prompts);
  ~EditingAids();

  void convertOctave(OctaveDirection direction);
  void checkBrackets();
  void find() { find_.find(); }
  void findAgain() { find_.findAgain(); }
  // Shows the viewer at `gamakTopic`, creating it the first time.
  void openGamakam(int gamakTopic);
  void closeViewer();
  GamakamViewer* viewer() const { return viewer_; }

 private:
  QPlainTextEdit* editor_;
  Prompts& prompts_;
  FindSettings findSettings_;
  PlainTextFindTarget findTarget_;
  TextFind find_;
  QPointer<GamakamViewer> viewer_;
};

}  // namespace swarodi
