#include "app/ui/RepeatCommand.h"

#include "common/Prompts.h"
#include "documents/SoundInputDelay.h"
#include "notation/TextCompiler.h"
#include "sound/platform/AudioBackends.h"

namespace swarodi {

namespace {
constexpr const char* kTitle = "Repeat After Me";
constexpr int kFollowMs = 20;

double saHzOf(const PlaySettings& settings) { return compiledSaHz(settings.sruthiPitch, settings.pitchReference); }

void selectPhrase(EditorView& editor, const RepeatRound& round) {
  editor.selectEditorText(static_cast<int>(round.phrase.from), static_cast<int>(round.phrase.to - round.phrase.from));
}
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
  // A passage too long for one play is heard a round at a time.
  const bool stream = !loop && fitsOnePlay(*rounds, {program_.melam, program_.frequencies, program_.settings, tempoBox});
  session_ = std::make_unique<RepeatSession>(std::move(*rounds), loop, stream);
  panel_->begin();
  panel_->show();
  panel_->raise();
  while (!session_->finished() && playRound()) {
  }
  // The caret where the last phrase begins, so the colours of its answer show unselected.
  editor_.selectEditorText(editor_.selectionStart(), 0);
  panel_->showEnd(session_->finished() ? "Every phrase has been answered" : "Stopped");
  session_.reset();
}

bool RepeatCommand::playRound() {
  const RepeatRound& round = session_->round();
  panel_->showCue(session_->cue());
  selectPhrase(editor_, round);
  std::string error;
  std::unique_ptr<WaveIn> input = makeAudioInput(audioInputChoiceFromEnvironment(), error);
  if (!input) {
    prompts_.message(error, kTitle);
    return false;
  }
  // The notes come with the round's compile; until then only the Sa the input is heard against.
  ExpectedPiece none;
  none.saHz = saHzOf(program_.settings);
  RecorderSettings settings;
  settings.extraDelaySeconds = soundInputDelaySeconds(OptionsFile::read(optionsFilePath()).options);
  if (const auto problem = live_.begin(none, program_.table, std::move(input), settings)) {
    prompts_.message("Repeat After Me cannot listen: " + *problem, kTitle);
    return false;
  }
  windows_.clear();
  cued_ = 0;
  timer_.start();
  const bool played = playText_(session_->text());
  timer_.stop();
  follow();
  const RecordedTake take = live_.end();
  if (!played || windows_.empty()) return false;
  const PitchTrack track = trackPitch(take.samples, take.sampleRate);
  for (const AnswerWindow& window : windows_) panel_->addAnswer(session_->answered(window, track, thresholds()).line);
  answerHeard(take, joinedWindows(windows_, false));
  return true;
}

void RepeatCommand::compiled(int segment, int16_t result) {
  if (!running() || !live_.active() || result != compile_result::kDone) return;
  live_.segmentCompiled(segment, program_.table);
  windows_ = session_->windows(program_.table, program_.settings.sampleRate, saHzOf(program_.settings));
  sungShown_ = 0;
  roundCompiled(joinedWindows(windows_, true));
}

void RepeatCommand::follow() {
  const std::optional<double> place = live_.follow([this] { return engine_.soundingMoment(); });
  const std::vector<ContourPoint>& sung = live_.sung();
  heard(std::span(sung).subspan(std::min(sungShown_, sung.size())), place);
  sungShown_ = sung.size();
  if (place && session_ && session_->oneStream()) cueAt(*place);
}

void RepeatCommand::cueAt(double place) {
  size_t now = cued_;
  while (now + 1 < windows_.size() && place >= windows_[now].endSeconds) ++now;
  if (now == cued_) return;
  cued_ = now;
  const RepeatRound& round = session_->roundAt(windows_[now].round);
  panel_->showCue(session_->cue(windows_[now].round));
  selectPhrase(editor_, round);
}

}  // namespace swarodi
