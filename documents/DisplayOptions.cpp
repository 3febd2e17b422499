#include "documents/DisplayOptions.h"

namespace swarodi {

namespace {
constexpr const char* kColourNotation = "colourNotation";
constexpr const char* kShowThaalam = "showThaalam";
constexpr const char* kCountIn = "countIn";
}  // namespace

DisplayOptions readDisplayOptions(const OptionsFile& file) {
  DisplayOptions options;
  options.colourNotation = file.flag(kColourNotation, options.colourNotation);
  options.showThaalam = file.flag(kShowThaalam, options.showThaalam);
  options.countIn = file.flag(kCountIn, options.countIn);
  return options;
}

void storeDisplayOptions(const DisplayOptions& options, OptionsFile& file) {
  file.setFlag(kColourNotation, options.colourNotation);
  file.setFlag(kShowThaalam, options.showThaalam);
  file.setFlag(kCountIn, options.countIn);
}

void saveDisplayOptions(const DisplayOptions& options, const std::filesystem::path& path, Prompts& prompts) {
  OptionsFile::ReadResult stored = OptionsFile::read(path);
  std::optional<FileError> error = stored.error;
  if (!error) {
    storeDisplayOptions(options, stored.options);
    error = stored.options.write(path);
  }
  if (error)
    prompts.message("Unable to save the options in " + path.string() + ":" + errorMessage(*error), "SWARODI");
}

}  // namespace swarodi
