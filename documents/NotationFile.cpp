#include "documents/NotationFile.h"

#include <cstdio>

#include "common/NumericText.h"
#include "documents/InputFields.h"
#include "raga/MelamModel.h"
#include "sound/PlaySettings.h"

namespace swarodi {

namespace {
// Format "0##" and "0#": at least that many digits, a minus sign before them.
std::string zeroPadded(int64_t value, int digits) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

FileError damaged(const std::string& why) {
  return {kDamagedFileError, why};
}

std::optional<int64_t> nextNumber(InputFields& fields) {
  const auto field = fields.next();
  if (!field) return std::nullopt;
  return roundHalfEven(numericValue(field->text));
}

bool fitsInt16(int64_t value) {
  return value >= INT16_MIN && value <= INT16_MAX;
}
}  // namespace

std::string toFileLineEnds(std::string_view editorText) {
  std::string out;
  out.reserve(editorText.size() + editorText.size() / 16);
  for (size_t i = 0; i < editorText.size(); ++i) {
    if (editorText[i] == '\n' && (i == 0 || editorText[i - 1] != '\r')) out += '\r';
    out += editorText[i];
  }
  return out;
}

std::string toEditorLineEnds(std::string_view fileText) {
  std::string out;
  out.reserve(fileText.size());
  for (size_t i = 0; i < fileText.size(); ++i) {
    if (fileText[i] == '\r' && i + 1 < fileText.size() && fileText[i + 1] == '\n') continue;
    out += fileText[i];
  }
  return out;
}

std::string formatNotationFile(const NotationHeader& header, std::string_view editorText) {
  std::string beatField = "\"";
  for (const int32_t code : header.beatCodes) beatField += std::to_string(code);
  beatField += '"';
  std::string bytes = "999999 0 " + header.MelamCode + " " + zeroPadded(header.documentTempo, 3) + " " +
                      zeroPadded(header.notesPerAksharam, 2) + " " + zeroPadded(header.laghuCount, 2) + " " +
                      zeroPadded(header.thaalamIndex, 2) + " " + beatField + " ";
  bytes += toFileLineEnds(editorText);
  bytes += "\r\n";
  return bytes;
}

NotationFileParse parseNotationFile(std::string_view bytes) {
  InputFields fields(bytes);
  ParsedNotationFile file;
  const auto first = nextNumber(fields);
  const auto second = first ? nextNumber(fields) : std::nullopt;
  if (!second) return {std::nullopt, damaged("The file ends before its first two numbers")};

  if (*first == kCurrentFormatMarker) {
    const auto code = nextNumber(fields);
    const auto tempo = code ? nextNumber(fields) : std::nullopt;
    const auto nadai = tempo ? nextNumber(fields) : std::nullopt;
    const auto laghu = nadai ? nextNumber(fields) : std::nullopt;
    const auto thaalam = laghu ? nextNumber(fields) : std::nullopt;
    const auto beats = thaalam ? fields.next() : std::nullopt;
    if (!beats) return {std::nullopt, damaged("The file ends inside its header")};
    const std::pair<const char*, int64_t> thaalamNumbers[] = {
        {"notes per aksharam", *nadai}, {"laghu count", *laghu}, {"thaalam number", *thaalam}};
    for (const auto& [name, value] : thaalamNumbers)
      if (!fitsInt16(value))
        return {std::nullopt, damaged(std::string("The header's ") + name + " " + std::to_string(value) +
                                      " does not fit in 16 bits (-32768 to 32767)")};
    file.melamCodeValue = *code;
    file.tempo = *tempo;
    file.notesPerAksharam = static_cast<int16_t>(*nadai);
    file.laghuCount = static_cast<int16_t>(*laghu);
    file.thaalamIndex = static_cast<int16_t>(*thaalam);
    file.beatField = beats->text;
  } else {
    file.format = NotationFormat::Older;
    file.melamCodeValue = *first;
    file.tempo = *second;
  }

  if (file.melamCodeValue < 1 || file.melamCodeValue > kHighestMelamCode) {
    file.check = HeaderCheck::MelamCode;
  } else if (file.tempo < 1 || file.tempo > 100) {
    file.check = HeaderCheck::Tempo;
  } else {
    file.MelamCode = zeroPadded(file.melamCodeValue, 7);
    file.melamNumber = codeToMelam(file.MelamCode);
    if (file.melamNumber < 1 || file.melamNumber > 72) file.check = HeaderCheck::MelamNumber;
  }

  if (file.check == HeaderCheck::Passed) {
    if (file.beatField.size() > static_cast<size_t>(kBeatPatternCapacity))
      return {std::nullopt,
              damaged("The beat field holds more than " + std::to_string(kBeatPatternCapacity) + " codes")};
    file.textStart = file.format == NotationFormat::Current ? 33 + file.beatField.size() : 12;
  }

  file.tooLong = bytes.size() > kMaxNotationBytes;
  std::string_view text;
  if (file.textStart < bytes.size()) text = bytes.substr(file.textStart);
  // The writer's record end is not part of the text, so saving and opening give back the same text.
  if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
  file.text = toEditorLineEnds(text);
  return {file, std::nullopt};
}

}  // namespace swarodi
