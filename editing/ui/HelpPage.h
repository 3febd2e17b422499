#pragma once
// Opens a page of the help book in the desktop's browser, or in a window of its own where the
// desktop has none. A page that is not there is named in a message.
#include <QWidget>
#include <filesystem>

#include "common/Prompts.h"

namespace swarodi {

void openHelpPage(QWidget* parent, const std::filesystem::path& page, Prompts& prompts);

}  // namespace swarodi
