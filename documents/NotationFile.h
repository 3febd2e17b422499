#pragma once
// The bytes of a notation file (.swd). A current file: "999999 0 ", the seven-digit melam code,
// the tempo ("0##"), notes per aksharam, laghu count and thaalam ("0#" each), the quoted beat
// codes and a blank (33 + n bytes), then the text with CR LF line ends and a CR LF record end.
// An older file has only the melam code and tempo, and its text starts at byte 13.
// Parsing here is pure: which messages a read shows and what it applies is NotationDocument's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/FileError.h"
#include "notation/PlayTextLimit.h"

namespace swarodi {

constexpr int64_t kCurrentFormatMarker = 999999;
constexpr int64_t kHighestMelamCode = 322032;
constexpr size_t kMaxNotationBytes = kMaxPlayTextBytes;  // longer files load whole, with a notice

struct NotationHeader {
  std::string MelamCode;  // seven digits
  int16_t documentTempo = 32;
  int16_t notesPerAksharam = 4;
  int16_t laghuCount = 4;
  int16_t thaalamIndex = 4;
  std::vector<int32_t> beatCodes;
};

// The whole file for a header and the editor's text ("\n" line ends).
std::string formatNotationFile(const NotationHeader& header, std::string_view editorText);

enum class NotationFormat { Current, Older };
enum class HeaderCheck { Passed, MelamCode, Tempo, MelamNumber };

struct ParsedNotationFile {
  NotationFormat format = NotationFormat::Current;
  int64_t melamCodeValue = 0;
  int64_t tempo = 0;
  // Current format only; stored before the header is checked.
  int16_t notesPerAksharam = 0;
  int16_t laghuCount = 0;
  int16_t thaalamIndex = 0;
  std::string beatField;  // without its quotes

  HeaderCheck check = HeaderCheck::Passed;
  std::string MelamCode;  // the code with seven digits, once the code and tempo checks passed
  int melamNumber = 0;    // codeToMelam of it
  size_t textStart = 0;   // 0-based: the header is part of the text when a check failed
  bool tooLong = false;   // the whole file is over 28000 bytes
  std::string text;       // everything from textStart, "\n" line ends, record end dropped
};

struct NotationFileParse {
  std::optional<ParsedNotationFile> file;
  std::optional<FileError> error;  // a file too short or damaged to read its header
};

// bytes: the whole file.
NotationFileParse parseNotationFile(std::string_view bytes);

// Editor text ("\n") to file text (CR LF) and back.
std::string toFileLineEnds(std::string_view editorText);
std::string toEditorLineEnds(std::string_view fileText);

}  // namespace swarodi
