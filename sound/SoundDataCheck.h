#pragma once
// Which of the sound data files that play and export read are missing from the data folder:
// the tone tables and default drones of every instrument, every sruthi's drone and the beat sounds.
#include <string>
#include <vector>

namespace swarodi {

std::vector<std::string> missingSoundDataFiles();

}  // namespace swarodi
