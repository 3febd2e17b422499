#include "documents/DocumentHost.h"

namespace swarodi {

const std::vector<std::string> kSaveAsNotice{
    " If the filename is without extension, .swd  will be added",
    " It is advisable to save files with .swd extension so that",
    " they are visible when 'file>open' menu is accessed",
};

}  // namespace swarodi
