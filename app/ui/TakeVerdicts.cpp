#include "app/ui/TakeVerdicts.h"

#include <QWidget>
#include <filesystem>

#include "app/ui/MainMenus.h"
#include "app/ui/ThresholdsDialog.h"
#include "app/ui/VerdictsPanel.h"
#include "common/Prompts.h"
#include "common/RegularFileRead.h"
#include "documents/OptionsFile.h"
#include "documents/ScoreThresholdOptions.h"
#include "editing/ui/EditorMarks.h"
#include "notation/EditorView.h"
#include "sound/practice/NotePhrase.h"
#include "sound/practice/TakeFile.h"
#include "sound/practice/VerdictReport.h"
#include "sound/practice/VerdictSummary.h"

namespace swarodi {

namespace {
namespace fs = std::filesystem;

const std::string kTakeFilter = "Takes (*.wav)|*.wav";
constexpr size_t kMaxVerdictsBytes = size_t{64} << 20;

std::vector<int> worstIndexes(const TakeScore& score) {
  std::vector<int> worst;
  for (const NoteVerdict& v : worstNotes(score, kWorstPlaces)) worst.push_back(v.index);
  return worst;
}

QString fileNameOf(const fs::path& path) { return QString::fromStdString(path.filename().string()); }

// Opened and saved takes are the same kind of file.
FileDialogRequest takeDialog(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = kTakeFilter;
  request.defaultExtension = "wav";
  return request;
}
}  // namespace

TakeVerdicts::TakeVerdicts(QWidget* window, MainMenus& menus, EditorView& editor, EditorMarks& marks, Prompts& prompts,
                           std::function<std::optional<ExpectedPiece>()> expectedPiece,
                           std::function<void(const std::string& text)> playText)
    : QObject(window),
      window_(window),
      editor_(editor),
      marks_(marks),
      prompts_(prompts),
      expectedPiece_(std::move(expectedPiece)),
      playText_(std::move(playText)),
      thresholds_(readScoreThresholds(OptionsFile::read(optionsFilePath()).options)),
      panel_(new VerdictsPanel(window)) {
  panel_->placeChosen = [this](int note) { placeChosen(note); };
  connect(menus.openTake, &QAction::triggered, this, [this] { openTake(); });
  connect(menus.saveTake, &QAction::triggered, this, [this] { saveTake(); });
  connect(menus.verdictThresholds, &QAction::triggered, this, [this] { chooseThresholds(); });
}

void TakeVerdicts::takeEnded(std::vector<int16_t> samples, int32_t sampleRate, std::optional<ExpectedPiece> piece) {
  if (!piece) piece = expectedPiece_();
  if (!piece) return;
  const PitchTrack sung = trackPitch(samples, sampleRate);
  show(scored(std::move(samples), sampleRate, std::move(*piece), sung), "Sung against the text in the editor.");
  if (showSummaryInLane) showSummaryInLane(sharesCaption(take_->score));
}

TakeVerdicts::Take TakeVerdicts::scored(std::vector<int16_t> samples, int32_t sampleRate, ExpectedPiece piece,
                                        const PitchTrack& sung) {
  Take take;
  take.text = editor_.editorText();
  take.score = scoreTake(piece, sung, thresholds_);
  take.worst = worstIndexes(take.score);
  take.samples = std::move(samples);
  take.sampleRate = sampleRate;
  take.piece = std::move(piece);
  return take;
}

void TakeVerdicts::openTake() {
  if (const std::optional<std::string> problem = pitchTrackingProblem()) {
    prompts_.message("A take cannot be scored: " + *problem + ".", "Open Take", PromptButtons::Ok, PromptIcon::Critical);
    return;
  }
  FileDialogRequest request = takeDialog("Open Take");
  request.mustExist = true;
  const std::optional<std::string> path = prompts_.openFile(request);
  if (!path) return;
  std::string error;
  std::optional<WavSamples> wav = readTakeFile(*path, error);
  if (!wav) {
    prompts_.message("The take cannot be opened: " + error + ".", "Open Take");
    return;
  }
  if (editor_.editorText().find_first_not_of(" \t\r\n") == std::string::npos) {
    prompts_.message("There is no notation to hold the take against: type or open the piece it was sung to first.",
                     "Open Take");
    return;
  }
  // A take is of the whole piece, whatever is selected now (the last place heard, perhaps).
  const int selectionStart = editor_.selectionStart();
  const int selectionLength = editor_.selectionLength();
  editor_.selectEditorText(0, 0);
  std::optional<ExpectedPiece> piece = expectedPiece_();
  editor_.selectEditorText(selectionStart, selectionLength);
  if (!piece) return;
  // Verdicts kept beside the take are shown as they were made, if they are of this text.
  const fs::path verdictsPath = verdictsPathOf(*path);
  QString origin = "Scored against the text in the editor.";
  std::error_code absent;
  if (fs::exists(verdictsPath, absent)) {
    const RegularFileRead read = readRegularFile(verdictsPath, kMaxVerdictsBytes);
    std::optional<StoredVerdicts> stored;
    if (read.error == 0) stored = readVerdictReport(read.bytes, error);
    const std::string text = editor_.editorText();
    if (stored && verdictsOfRecording(*stored, wav->samples.size(), wav->sampleRate) &&
        matchVerdicts(*stored, *piece, text)) {
      const PitchTrack sung = showInLane ? trackPitch(wav->samples, wav->sampleRate) : PitchTrack{};
      Take take{std::move(wav->samples), wav->sampleRate, std::move(*piece), std::move(stored->score),
                std::move(stored->worst), text};
      show(std::move(take), "Verdicts read from " + fileNameOf(verdictsPath) + ".");
      if (showInLane) showInLane(take_->piece, sung, sharesCaption(take_->score));
      return;
    }
    if (read.error != 0) error = fileErrorText(read.error);
    if (!stored)
      prompts_.message("The verdicts beside the take cannot be read (" + verdictsPath.string() + ": " + error +
                           "); the take is scored again.",
                       "Open Take");
    else
      origin = "Scored again: the verdicts in " + fileNameOf(verdictsPath) + " are of another text or recording.";
  }
  const PitchTrack sung = trackPitch(wav->samples, wav->sampleRate);
  show(scored(std::move(wav->samples), wav->sampleRate, std::move(*piece), sung), origin);
  if (showInLane) showInLane(take_->piece, sung, sharesCaption(take_->score));
}

void TakeVerdicts::saveTake() {
  if (!take_) {
    prompts_.message("There is no take to save yet: sing along first, or open a take.", "Save Take");
    return;
  }
  FileDialogRequest request = takeDialog("Save Take");
  request.confirmOverwrite = true;
  request.fileName = "take.wav";
  const std::optional<std::string> path = prompts_.saveFile(request);
  if (!path) return;
  const fs::path verdictsPath = verdictsPathOf(*path);
  std::error_code absent;
  if (fs::exists(verdictsPath, absent) &&
      prompts_.message(verdictsPath.string() + " already exists and will be replaced by the take's verdicts. Replace it?",
                       "Save Take", PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
    return;
  const std::string report = keptVerdictReport(take_->score, take_->text, take_->samples.size(), take_->sampleRate);
  if (const std::optional<std::string> failed = writeTakeFiles(*path, take_->samples, take_->sampleRate, report))
    prompts_.message("Save Take: " + *failed + ".", "Save Take", PromptButtons::Ok, PromptIcon::Critical);
}

void TakeVerdicts::chooseThresholds() {
  const std::optional<ScoreThresholds> chosen = askScoreThresholds(window_, prompts_, thresholds_);
  if (!chosen) return;
  thresholds_ = *chosen;
  storeScoreThresholds(optionsFilePath(), thresholds_, prompts_);
  // The take shown is judged again at once, so the change can be seen.
  if (!take_ || stale_) return;
  Take& shown = *take_;
  const PitchTrack sung = trackPitch(shown.samples, shown.sampleRate);
  show(scored(std::move(shown.samples), shown.sampleRate, std::move(shown.piece), sung),
       "Judged again with the new thresholds.");
}

void TakeVerdicts::textEdited() {
  if (!take_ || stale_) return;
  stale_ = true;
  marks_.setTints({});
  panel_->showStale();
}

void TakeVerdicts::show(Take take, const QString& origin) {
  std::vector<NoteTint> tints;
  const QColor background = marks_.editorPalette().color(QPalette::Base);
  for (const NoteVerdict& v : take.score.notes)
    if (v.editorStart >= 0 && v.textLength > 0)
      tints.push_back({v.editorStart, v.textLength, verdictColour(v.verdict, background), verdictUnderline(v.verdict)});
  marks_.setTints(tints);
  panel_->showVerdicts(take.score, take.worst, take.text, origin);
  take_ = std::move(take);
  stale_ = false;
}

void TakeVerdicts::placeChosen(int noteIndex) {
  if (!take_ || stale_ || noteIndex < 0 || static_cast<size_t>(noteIndex) >= take_->score.notes.size()) return;
  const NoteVerdict& v = take_->score.notes[static_cast<size_t>(noteIndex)];
  editor_.selectEditorText(v.editorStart, v.textLength);
  if (showPlaceInLane) showPlaceInLane(v.startSeconds);
  // The note alone would sound out of its context: its phrase plays, the note stays selected.
  if (const std::optional<NotePhrase> phrase = phraseOfNote(take_->piece, v.index, take_->text))
    playText_(phrase->playText);
}

}  // namespace swarodi
