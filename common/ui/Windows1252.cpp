#include "common/ui/Windows1252.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <optional>

namespace swarodi {

namespace {
// 0x80..0x9F; the five bytes the code page leaves undefined keep their C1 control characters,
// so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t unicodeFor(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t{byte};
}

std::optional<char> byteFor(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == unit) return static_cast<char>(0x80 + i);
  return std::nullopt;
}
}  // namespace

QString fromWindows1252(const std::string& bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (size_t i = 0; i < bytes.size(); ++i) text[static_cast<qsizetype>(i)] = QChar(unicodeFor(bytes[i]));
  return text;
}

std::string toWindows1252(const QString& text) {
  std::string bytes(static_cast<size_t>(text.size()), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) bytes[static_cast<size_t>(i)] = byteFor(text[i].unicode()).value_or('?');
  return bytes;
}

bool fitsWindows1252(const QString& text) {
  // Line and paragraph separators are the editor's own line ends.
  return std::all_of(text.begin(), text.end(), [](QChar ch) {
    return ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || byteFor(ch.unicode()).has_value();
  });
}

QString fromFileSystemText(const std::string& bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toFileSystemText(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

}  // namespace swarodi
