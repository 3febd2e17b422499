#include "app/ui/RepeatCommand.h"

#include "common/Prompts.h"
#include "notation/TextCompiler.h"
#include "sound/platform/AudioBackends.h"

namespace swarodi {

namespace {
constexpr const char* kTitle = "Repeat After Me";
constexpr int kFollowMs = 20;
// What the input hears after the round's last sample still belongs to its answer.
constexpr double kAnswerTailSeconds = 0.3;

double saHzOf(const PlaySettings& settings) { return compiledSaHz(settings.sruthiPitch, settings.pitchReference); }
}  // namespace

RepeatCommand::RepeatCommand(QWidget* window, ProgramState& program, SoundEngine& engine, EditorView& editor,
                             Prompts& prompts, std::function<bool(const std::string&)> playText)
    : QObject(window),
      program_(program),
      engine_(engine),
      editor_(editor),
      prompts_(prompts),
      playText_(std::move(playText)),
      panel_(new RepeatPanel(window)) {
  timer_.setInterval(kFollowMs);
  connect(&timer_, &QTimer::timeout, this, [this] { follow(); });
}

RepeatCommand::~RepeatCommand() = default;

void RepeatCommand::run(const std::string& tempoBox, bool loop) {
  if (running()) return;
  const std::string text = editor_.editorText();
  const auto phrases = repeatPhrases(text, static_cast<size_t>(editor_.selectionStart()),
                                     static_cast<size_t>(editor_.selectionLength()));
  std::string error;
  auto rounds = buildRepeatRounds(text, phrases, {program_.melam, program_.frequencies, program_.settings, tempoBox},
                                  error);
  if (!rounds) {
    prompts_.message(error, kTitle);
    return;
  }
  session_ = std::make_unique<RepeatSession>(std::move(*rounds), loop);
  panel_->begin();
  panel_->show();
  panel_->raise();
  while (!session_->finished() && playRound()) {
  }
  panel_->showEnd(session_->finished() ? "Every phrase has been answered" : "Stopped");
  session_.reset();
}

bool RepeatCommand::playRound() {
  const RepeatRound& round = session_->round();
  panel_->showCue(session_->cue());
  editor_.selectEditorText(static_cast<int>(round.phrase.from), static_cast<int>(round.phrase.to - round.phrase.from));
  std::string error;
  input_ = makeAudioInput(audioInputChoiceFromEnvironment(), error);
  if (!input_) {
    prompts_.message(error, kTitle);
    return false;
  }
  recorder_ = std::make_unique<TakeRecorder>(*input_);
  const PlaySettings& settings = program_.settings;
  if (recorder_->start({settings.sampleRate, saHzOf(settings), 0.0}) != device_result::kOk) {
    prompts_.message("The sound input cannot be opened: " + recorder_->problem(), kTitle);
    recorder_.reset();
    return false;
  }
  clock_.clear();
  window_ = {};
  timer_.start();
  const bool played = playText_(session_->text());
  timer_.stop();
  follow();
  RecordedTake take = recorder_->finish(kAnswerTailSeconds);
  recorder_.reset();
  input_.reset();
  if (!played || window_.piece.notes.empty()) return false;
  const RepeatAnswer answer = session_->answered(window_, trackPitch(take.samples, take.sampleRate), thresholds());
  panel_->addAnswer(answer.line);
  answerHeard(take, window_.piece);
  return true;
}

void RepeatCommand::compiled(int16_t result) {
  if (!running() || !recorder_ || result != compile_result::kDone) return;
  clock_.segmentCompiled(program_.table);
  window_ = session_->window(program_.table, program_.settings.sampleRate, saHzOf(program_.settings));
}

void RepeatCommand::follow() {
  if (!recorder_) return;
  const std::optional<BlockMoment> moment = engine_.soundingMoment();
  recorder_->poll(moment ? clock_.secondsAt(*moment) : std::nullopt);
}

}  // namespace swarodi
