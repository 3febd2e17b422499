#include "app/ui/SingAlongCommand.h"

#include <QAction>
#include <QApplication>
#include <QThread>
#include <cmath>

#include "app/ui/MainMenus.h"
#include "common/ui/Twips.h"
#include "documents/SoundInputDelay.h"
#include "editing/ui/NotationEditor.h"
#include "sound/platform/AudioBackends.h"
#include "sound/practice/LoopbackCalibration.h"
#include "sound/practice/PitchLaneModel.h"

namespace swarodi {

namespace {
// The tracker has a frame every 10 ms: looked for twice as often, each is drawn soon after.
constexpr int kFollowIntervalMs = 5;
constexpr int kLaneHeightTwips = 2100;
constexpr const char* kTitle = "Sing Along";
}  // namespace

SingAlongCommand::SingAlongCommand(QWidget* window, MainMenus& menus, NotationEditor* editor, ProgramState& program,
                                   SoundEngine& engine, Prompts& prompts, SingAlongHooks hooks)
    : QObject(window),
      window_(window),
      menus_(menus),
      editor_(editor),
      program_(program),
      engine_(engine),
      prompts_(prompts),
      hooks_(std::move(hooks)),
      lane_(new PitchLane(editor)) {
  lane_->hide();
  timer_.setInterval(kFollowIntervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &SingAlongCommand::follow);
  // Queued: the play runs its own event loop, which must not run inside the key's or the
  // menu's handling.
  connect(menus.singAlong, &QAction::triggered, this, [this] {
    QMetaObject::invokeMethod(this, [this] { singAlong(false); }, Qt::QueuedConnection);
  });
  connect(menus.playAlong, &QAction::triggered, this, [this] {
    QMetaObject::invokeMethod(this, [this] { singAlong(true); }, Qt::QueuedConnection);
  });
  connect(menus.pitchLane, &QAction::toggled, this, &SingAlongCommand::showLane);
  connect(menus.calibrateInput, &QAction::triggered, this, &SingAlongCommand::calibrate);
}

void SingAlongCommand::showLane(bool shown) {
  if (menus_.pitchLane->isChecked() != shown) menus_.pitchLane->setChecked(shown);
  editor_->setBottomStrip(lane_, shown ? toPixels(window_, kLaneHeightTwips) : 0);
}

void SingAlongCommand::compiled(int segment, int16_t result) {
  if (live_.active() && result == 0) live_.segmentCompiled(segment, program_.table);
}

void SingAlongCommand::singAlong(bool muteMelody) {
  if (hooks_.playing() || live_.active()) return;
  const std::optional<ExpectedPiece> piece = hooks_.expectedPiece();
  if (!piece) return;  // the compile has told why
  std::string error;
  std::unique_ptr<WaveIn> input = makeAudioInput(audioInputChoiceFromEnvironment(), error);
  if (!input) {
    prompts_.message(error, kTitle);
    return;
  }
  RecorderSettings settings;
  settings.extraDelaySeconds = soundInputDelaySeconds(OptionsFile::read(optionsFilePath()).options);
  if (const auto problem = live_.begin(*piece, program_.table, std::move(input), settings)) {
    prompts_.message("Sing Along cannot listen: " + *problem, kTitle);
    return;
  }
  lane_->setExpected(*piece, melamSwaraLines(program_.melam.SwaraVariants, program_.frequencies));
  lane_->clearSung();
  lane_->setCaption({});
  lane_->setPosition(0.0);
  shownPoints_ = 0;
  speedsShown_ = 0;
  showLane(true);

  // The melody silent for Play Along.
  program_.settings.melodyMuted = muteMelody;
  timer_.start();
  hooks_.play();
  timer_.stop();
  follow();
  program_.settings.melodyMuted = false;
  const RecordedTake take = live_.end();
  if (take.samples.empty())
    lane_->setCaption("Nothing of the piece was heard");
  else
    hooks_.takeEnded(take, live_.heardPiece());
  emit takeRecorded();
}

void SingAlongCommand::calibrate() {
  constexpr const char* kCalibrating = "Calibrate Sound Input";
  if (hooks_.playing() || live_.active()) return;
  if (prompts_.message("Six clicks will play and be listened for. Hold the microphone near the speaker (or connect "
                       "the output to the input), then press OK.",
                       kCalibrating, PromptButtons::OkCancel) != PromptAnswer::Ok)
    return;
  std::string error;
  std::optional<AudioBackends> output = makeAudioBackends(audioChoiceFromEnvironment(), error);
  std::unique_ptr<WaveIn> input = output ? makeAudioInput(audioInputChoiceFromEnvironment(), error) : nullptr;
  if (!input) {
    prompts_.message(error, kCalibrating);
    return;
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const LoopbackMeasure measure = measureLoopback(*output->wave, *input, [] {
    QCoreApplication::processEvents();
    QThread::msleep(kFollowIntervalMs);
  });
  QApplication::restoreOverrideCursor();
  if (!measure.extraDelaySeconds) {
    prompts_.message("No measure: " + measure.problem + " (" + std::to_string(measure.clicksHeard) + " of " +
                         std::to_string(measure.clicksPlayed) + " heard). The delay stored before stays.",
                     kCalibrating);
    return;
  }
  storeSoundInputDelay(optionsFilePath(), *measure.extraDelaySeconds, prompts_);
  const long ms = std::lround(*measure.extraDelaySeconds * 1000.0);
  prompts_.message("The clicks came back " + std::to_string(std::abs(ms)) + " ms " + (ms < 0 ? "earlier" : "later") +
                       " than the devices report; Sing Along now allows for it.",
                   kCalibrating);
}

void SingAlongCommand::follow() {
  const std::optional<double> place = live_.follow([this] { return engine_.soundingMoment(); });
  const std::vector<ContourPoint>& sung = live_.sung();
  if (sung.size() > shownPoints_) {
    lane_->addSung(std::span(sung).subspan(shownPoints_));
    shownPoints_ = sung.size();
  }
  if (live_.speedsHeard() != speedsShown_) {
    speedsShown_ = live_.speedsHeard();
    lane_->setExpected(live_.heardPiece(), melamSwaraLines(program_.melam.SwaraVariants, program_.frequencies));
  }
  if (place) lane_->setPosition(*place);
}

}  // namespace swarodi
