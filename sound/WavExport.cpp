#include "sound/WavExport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/NumericText.h"
#include "common/ProgramFolders.h"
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

// 0 or errno. A device or other special file is written through, never deleted.
int createWithHeader(const std::string& path) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) fs::remove(path, error);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return errno ? errno : EIO;
  const std::vector<uint8_t> header = wavHeader(0);
  int result = std::fwrite(header.data(), 1, header.size(), file) == header.size() ? 0 : (errno ? errno : EIO);
  if (std::fclose(file) != 0 && result == 0) result = errno ? errno : EIO;
  return result;
}

void write32(std::FILE* file, long offset, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  if (std::fseek(file, offset, SEEK_SET) == 0) std::fwrite(bytes, 1, 4, file);
}

// 0 or errno. A file too short to hold the header is left as it is.
int completeHeader(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return errno ? errno : EIO;
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  if (length >= 44) {
    write32(file, 4, static_cast<uint32_t>(length - 8));
    write32(file, 40, static_cast<uint32_t>(length - 44));
  }
  const bool failed = std::ferror(file) != 0;
  const int code = errno;
  if (std::fclose(file) != 0 || failed) return code ? code : EIO;
  return 0;
}

int32_t fileFailure(WavExport& job, int error, int32_t sum) {
  if (error == ENOSPC) {
    job.prompts.message("Disk full: part of wav will be written and may be corrupted", kSavTitle);
    completeHeader(job.wavFilePath);
    return sum;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    job.prompts.message("Access to the file denied: It may be in use by another program", kSavTitle);
    return export_error::kAccessDenied;
  }
  job.prompts.message(std::string("Error in writing wav file ") + std::strerror(error), kSaveTitle);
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
  }
  const int32_t loaded =
      job.synth.loadtonetab16(toneTableFile.c_str(), sruthiFile.c_str(), job.sruthiBuffer, instrumentCode, 0);
  if (loaded != 0) {
    job.prompts.message("Error(1) in making wav file" + withLeadingBlank(int64_t{loaded}), kSaveTitle);
    return loaded;
  }

  job.fileCreated = false;
  if (const int error = createWithHeader(job.wavFilePath); error != 0) return fileFailure(job, error, 0);
  job.fileCreated = true;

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
    const int32_t appended = job.append(job.renderBufferA, job.wavFilePath.c_str(), 2 * n, "a+b");
    if (appended < 0) return fileFailure(job, -appended, sum);
    sum += appended;
  }
  if (const int error = completeHeader(job.wavFilePath); error != 0) return fileFailure(job, error, sum);
  return sum;
}

}  // namespace swarodi
