#include "app/ui/MainWindow.h"
#include "app/ui/SingAlongCommand.h"
#include "common/ui/Twips.h"
#include "common/ui/Windows1252.h"

namespace swarodi {

namespace {
constexpr int kThaalamStripHeight = 330;  // twips
}  // namespace

void MainWindow::buildPlayViews() {
  marks_ = std::make_unique<EditorMarks>(editor_);
  thaalamStrip_ = new ThaalamStrip(editor_);
  thaalamStrip_->hide();
  follower_ = new PlayFollower(this, program_, *engine_, *marks_, thaalamStrip_);
  drill_ = std::make_unique<DrillFollower>(program_, *follower_, thaalamStrip_, drillLine_);
  follower_->stripShownChanged = [this](bool shown) {
    editor_->setTopStrip(thaalamStrip_, shown ? toPixels(this, kThaalamStripHeight) : 0);
  };
  speed_ = new PlaySpeedCommand(this, program_, *engine_, *this,
                                {menus_->playSlower, menus_->playFaster, menus_->keepTempo});
  speed_->keepTempo = [this](const std::string& text) { tempo_->setText(fromWindows1252(text)); };

  const OptionsFile::ReadResult stored = OptionsFile::read(optionsFilePath());
  display_ = readDisplayOptions(stored.options);
  menus_->colourNotation->setChecked(display_.colourNotation);
  menus_->showThaalam->setChecked(display_.showThaalam);
  menus_->countIn->setChecked(display_.countIn);
  program_.play.countInChecked = display_.countIn;
  menus_->sound->chooseDroneFirstString(display_.droneFirstString);
  connect(menus_->sound, &SoundMenus::droneFirstStringChosen, this, [this](DroneFirstString first) {
    display_.droneFirstString = first;
    storeOption(optionsFilePath(), kDroneFirstStringKey, droneFirstStringName(first), *prompts_);
  });
  setColourNotation(display_.colourNotation);
  follower_->setThaalamWanted(display_.showThaalam);
  thaalamCommands_->choiceMade = [this] {
    follower_->refreshStrip();
    showTempoBeats();  // the nadai may have changed
    userChangedDocument();
  };
  thaalamCommands_->manualBeatsMissing = [this] { return engine_->missingForManualBeats(); };
  connect(menus_->colourNotation, &QAction::toggled, this, [this](bool on) {
    setColourNotation(on);
    storeOptionFlag(optionsFilePath(), kColourNotationKey, on, *prompts_);
  });
  connect(menus_->countIn, &QAction::toggled, this, [this](bool on) {
    display_.countIn = on;
    program_.play.countInChecked = on;
    storeOptionFlag(optionsFilePath(), kCountInKey, on, *prompts_);
  });
  connect(menus_->showThaalam, &QAction::toggled, this, [this](bool on) {
    setShowThaalam(on);
    storeOptionFlag(optionsFilePath(), kShowThaalamKey, on, *prompts_);
  });
}

void MainWindow::setColourNotation(bool on) {
  display_.colourNotation = on;
  if (on && highlighter_ == nullptr) highlighter_ = new NotationHighlighter(editor_->document(), editor_->palette());
  if (!on && highlighter_ != nullptr) {
    delete highlighter_;
    highlighter_ = nullptr;
    marks_->clear(EditorMark::RefusedPhrase);
  }
}

void MainWindow::setShowThaalam(bool on) {
  display_.showThaalam = on;
  follower_->setThaalamWanted(on);
}

void MainWindow::compiledForPlay(int segment, int16_t result) {
  // The compile has selected the refused phrase; the underline keeps it in view after the message.
  if (result == compile_result::kRefused && display_.colourNotation)
    marks_->set(EditorMark::RefusedPhrase, selectionStart(), selectionLength());
  singAlong_->compiled(segment, result);
  if (repeat_) repeat_->compiled(segment, result);
  if (compiledListener_) compiledListener_(segment, result);
}

}  // namespace swarodi
