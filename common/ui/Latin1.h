#pragma once
// The core keeps texts as one byte per character so that its positions are the editor's
// positions; the editor's texts cross over one character per byte.
#include <QString>
#include <string>

namespace swarodi {

inline QString fromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toLatin1(const QString& text) {
  return text.toLatin1().toStdString();
}

}  // namespace swarodi
