/*
 * Reads a take's recording, and writes it with its verdicts as two separate replacements. Each
 * write goes through replaceWith, which turns the first error into a message and returns nothing
 * on success.
 */
#include "sound/practice/TakeFile.h"

#include "common/RegularFileRead.h"
#include "common/ReplacingFile.h"

namespace swarodi {

namespace {
// Once a step fails the later ones are skipped, so commit is reached only after both parts are
// written.
std::optional<std::string> replaceWith(const std::filesystem::path& path, std::string_view head, std::string_view body) {
  ReplacingFile file;
  int error = file.open(path);
  if (error == 0) error = file.write(head);
  if (error == 0) error = file.write(body);
  if (error == 0) error = file.commit();
  if (error == 0) return std::nullopt;
  return "cannot write " + path.string() + ": " + fileErrorText(error) + "; " + nothingWrittenNotice(path);
}
}  // namespace

std::optional<WavSamples> readTakeFile(const std::string& path, std::string& error) {
  int readError = 0;
  auto wav = readWavFile(path, readError);
  // No samples and no read error means the bytes were read but are not in the expected format.
  if (!wav)
    error = readError != 0 ? "cannot read the take " + path + ": " + fileErrorText(readError)
                           : "the take " + path + " is not a 16-bit PCM WAV file";
  return wav;
}

std::filesystem::path verdictsPathOf(const std::filesystem::path& takePath) {
  std::filesystem::path json = takePath;
  return json.replace_extension(".json");
}

std::optional<std::string> writeTakeFiles(const std::filesystem::path& takePath, std::span<const int16_t> samples,
                                          int32_t sampleRate, const std::string& verdictsJson) {
  const std::vector<uint8_t> header = wavHeader(static_cast<uint32_t>(samples.size_bytes()), static_cast<uint32_t>(sampleRate));
  const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  if (auto failed = replaceWith(takePath, std::string_view(reinterpret_cast<const char*>(header.data()), header.size()), data))
    return failed;
  // The new recording is already in place here and is not undone, so the message says which half
  // was kept.
  if (auto failed = replaceWith(verdictsPathOf(takePath), verdictsJson, "\n"))
    return "the recording was saved, but not its verdicts: " + *failed;
  return std::nullopt;
}

}  // namespace swarodi
