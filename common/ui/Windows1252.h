#pragma once
// The core keeps texts as Windows-1252 bytes, one byte per editor position; every text that
// crosses between a widget and the core goes through these. Paths are file-system bytes instead.
#include <QString>
#include <string>

namespace swarodi {

QString fromWindows1252(const std::string& bytes);
// A character the code page lacks becomes "?"; one byte per UTF-16 unit keeps positions aligned.
std::string toWindows1252(const QString& text);
// False when toWindows1252 would turn some character into "?".
bool fitsWindows1252(const QString& text);

// Paths, and texts that carry them (titles, menu captions, messages), in the file system's encoding.
QString fromFileSystemText(const std::string& bytes);
std::string toFileSystemText(const QString& text);

}  // namespace swarodi
