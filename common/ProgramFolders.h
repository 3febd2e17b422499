#pragma once
// Where the program finds its read-only data and keeps its per-user files.
#include <filesystem>
#include <string>

namespace swarodi {

// The program data folder: $SWARODI_DATA_DIR, else "data" beside the executable, else
// "../share/swarodi" from it, else the build tree's data folder.
std::filesystem::path programDataFolder();

// A bare data file name resolved against the data folder; absolute paths stay as they are.
std::filesystem::path dataFile(const std::string& name);

// $XDG_CONFIG_HOME/swarodi (or ~/.config/swarodi) and $XDG_CACHE_HOME/swarodi (or ~/.cache/swarodi).
// Created on demand by the caller.
std::filesystem::path userConfigFolder();
std::filesystem::path userCacheFolder();

}  // namespace swarodi
