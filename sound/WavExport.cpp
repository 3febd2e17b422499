#include "sound/WavExport.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "common/NumericText.h"
#include "common/ProgramFolders.h"
#include "common/RegularFileRead.h"
#include "common/ReplacingFile.h"
#include "sound/BlockTempo.h"
#include "sound/DroneFileCheck.h"
#include "sound/TempSruthiFile.h"
#include "sound/ThaalamChoices.h"
#include "sound/synth/WavReader.h"

namespace swarodi {

namespace fs = std::filesystem;

namespace {
const std::string kSaveTitle = "SWARODI - Save Wav";
const std::string kSavTitle = "SWARODI - Sav Wav";
constexpr const char* kSilentSruthiSubstitute = "vnm1k.tbn";

bool hasContent(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

// 0 or errno. The length fields are written once every block is in.
int completeHeader(int fd) {
  const off_t length = ::lseek(fd, 0, SEEK_END);
  if (length < 0) return errno;
  const auto put32 = [fd](off_t offset, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return ::pwrite(fd, bytes, 4, offset) == 4;
  };
  if (!put32(4, static_cast<uint32_t>(length - 8)) || !put32(40, static_cast<uint32_t>(length - 44)))
    return errno ? errno : EIO;
  return 0;
}

int32_t fileFailure(WavExport& job, int error, int32_t sum) {
  // The file being written is dropped in every case, so the old one stays whole.
  if (error == ENOSPC) {
    job.prompts.message("Disk full: part of wav will be written and may be corrupted", kSavTitle);
    return sum;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    job.prompts.message("Access to the file denied: It may be in use by another program", kSavTitle);
    return export_error::kAccessDenied;
  }
  job.prompts.message("Error in writing wav file " + fileErrorText(error), kSaveTitle);
  return export_error::kFileError;
}

bool isMark(int32_t word) {
  return word == word::kToggleMark || word == word::kBeatMark;
}
}  // namespace

int32_t exportWav(WavExport& job, const BlockTable& table, int16_t lastBlockIndex, int32_t instrumentCode,
                  int32_t sruthiLevel, std::string& sruthiFile) {
  PlaySettings& settings = job.settings;
  if (!isValidInstrumentCode(instrumentCode)) {
    job.prompts.message("Invalid Instrument Number" + withLeadingBlank(int64_t{instrumentCode}), kSavTitle);
    return 0;
  }
  int32_t level = std::min(sruthiLevel, 20);
  const std::string toneTableFile = instrumentEntry(instrumentCode).toneTableFile;
  if (!hasContent(dataFile(toneTableFile))) {
    job.prompts.message("File " + toneTableFile + " not found", kSaveTitle);
    return 0;
  }
  if (sruthiFile.empty()) sruthiFile = sruthiEntry(settings.sruthiIndex).file;
  if (!hasContent(sruthiFilePath(sruthiFile))) {
    job.prompts.message("Unable to open " + sruthiFile + ": wav file will not have sruthi sound", kSavTitle);
    sruthiFile = kSilentSruthiSubstitute;
    level = 0;
  } else if (!isUsableDrone(sruthiFile)) {
    job.prompts.message("Sruthi file " + sruthiFile + " is damaged: wav file will not have sruthi sound", kSavTitle);
  }
  const int32_t loaded =
      job.synth.loadtonetab16(toneTableFile.c_str(), sruthiFile.c_str(), job.sruthiBuffer, instrumentCode, 0);
  if (loaded != 0) {
    job.prompts.message("Error(1) in making wav file" + withLeadingBlank(int64_t{loaded}), kSaveTitle);
    return loaded;
  }

  job.fileCreated = false;
  // One descriptor on a file of our own for the whole export: a link swapped in for the path
  // meanwhile is never written through.
  ReplacingFile file;
  if (const int error = file.open(job.wavFilePath); error != 0) return fileFailure(job, error, 0);
  const std::vector<uint8_t> header = wavHeader(0);
  if (const int error = file.write({reinterpret_cast<const char*>(header.data()), header.size()}); error != 0)
    return fileFailure(job, error, 0);

  const bool autoMode = settings.thaalamMode == 2;
  const bool manualMode = settings.thaalamMode == 1;
  if (autoMode) {
    settings.beatCount = settings.beatCycleLength;
  } else if (settings.thaalamMode == 0) {
    silenceAutoBeats(settings);
  }
  // Beats toggled off by the last "$" must not stay off for the next Play, which in auto mode
  // starts from beatCount.
  struct RestoreAutoBeats {
    PlaySettings& settings;
    bool autoMode;
    ~RestoreAutoBeats() {
      if (autoMode) settings.beatCount = settings.beatCycleLength;
    }
  } restore{settings, autoMode};

  int32_t restartFlag = 1;
  int16_t exportBeatToggle = 0;
  int32_t sum = 0;
  const std::span<const int32_t> words(table.words);
  const int16_t lastBlock = std::clamp<int16_t>(lastBlockIndex, 0, kBlockIndexLast - 1);
  for (int k = 0; k <= lastBlock; ++k) {
    const size_t start = static_cast<size_t>(std::max<int16_t>(table.blockStart[k], 0));
    const int32_t first = start < words.size() ? words[start] : word::kTableEnd;
    const size_t skip = isMark(first) ? 1 : 0;
    if (manualMode && first == word::kBeatMark) settings.beatCount = 0;
    if (autoMode) {
      if (first == word::kToggleMark) {
        if (exportBeatToggle == 1) {
          exportBeatToggle = 0;
          settings.beatCount = settings.beatCycleLength;
          restartFlag = 1;
        } else {
          exportBeatToggle = 1;
          settings.beatCount = 0;
        }
      } else if (k >= 1) {
        restartFlag = 0;
      }
    }
    const std::span<const int32_t> block = words.subspan(std::min(start + skip, words.size()));
    BlockTempoScope tempo(settings);
    tempo.useBlock(table, k);
    const int32_t n = job.synth.synblock16(
        block, job.renderBufferA, kRenderCapacityBytes, job.sruthiBuffer, job.beatBuffer, settings.sampleRate,
        instrumentCode, level, settings.echoCount, settings.echoDelays.data(), settings.echoStrengths.data(),
        settings.beatCount, settings.samplesPerAksharam, settings.beatPattern.data(), settings.beatSoundFile.c_str(),
        settings.beatSoundOffsets.data(), settings.beatSoundLengths.data(), settings.beatVolumes.data(),
        settings.synthOption, restartFlag, 0);
    if (2 * n < 0) {
      job.prompts.message("Error(2) in writing wav file " + withLeadingBlank(int64_t{2} * n), kSaveTitle);
      return n;
    }
    const int32_t appended = job.append(job.renderBufferA, file.descriptor(), 2 * n);
    if (appended < 0) return fileFailure(job, -appended, sum);
    sum += appended;
  }
  // The ending after the last block, so the file stops in silence rather than mid-note.
  const int32_t tail =
      job.synth.syntail16(job.renderBufferA, kRenderCapacityBytes, job.sruthiBuffer, settings.sampleRate, level,
                          settings.echoCount, settings.echoDelays.data(), settings.echoStrengths.data());
  if (tail > 0) {
    const int32_t appended = job.append(job.renderBufferA, file.descriptor(), 2 * tail);
    if (appended < 0) return fileFailure(job, -appended, sum);
    sum += appended;
  }
  if (const int error = completeHeader(file.descriptor()); error != 0) return fileFailure(job, error, sum);
  if (const int error = file.commit(); error != 0) return fileFailure(job, error, sum);
  job.fileCreated = true;
  return sum;
}

}  // namespace swarodi
