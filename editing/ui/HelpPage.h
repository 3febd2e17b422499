#pragma once
// Opens a page of the help book in the desktop's browser, or in a window of its own where the
// desktop has none.
#include <QWidget>
#include <filesystem>

namespace swarodi {

void openHelpPage(QWidget* parent, const std::filesystem::path& page);

}  // namespace swarodi
