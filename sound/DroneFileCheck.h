#pragma once
// Whether a sruthi file holds a drone the synthesizer can play; a damaged one would only be
// heard as silence.
#include <string>

namespace swarodi {

// name as the sruthi settings give it ("srtemp.wav" is the temporary one).
bool isUsableDrone(const std::string& name);

}  // namespace swarodi
