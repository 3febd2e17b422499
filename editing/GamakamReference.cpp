#include "editing/GamakamReference.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "common/StringLists.h"

namespace swarodi {

namespace {
// Far more than a tips text needs; a larger file would only stall the viewer.
constexpr std::streamsize kTipsReadLimit = 1 << 20;

// Up to `limit` bytes from byte `from`; a start past the end gives none.
std::optional<std::string> readBytes(const std::filesystem::path& path, std::streamoff from, std::streamsize limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(from);
  std::string bytes(static_cast<size_t>(limit), '\0');
  in.read(bytes.data(), limit);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool fileHasBytes(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0 && !error;
}

GamakamLoad notFound(const char* name) { return {std::nullopt, std::string("File ") + name + " not found"}; }
}  // namespace

const QuickCodeTables& quickCodeTables() {
  static const QuickCodeTables tables = [] {
    QuickCodeTables t;
    std::vector<int32_t> numbers(12);
    extractNumbers("1,4753,7279,10522,16574,20670,25301,26785,28580,30731,38269,39595,", numbers, 0);
    for (int k = 0; k < kQuickCodeTopicCount; ++k) t.quickCodeOffsets[k] = numbers[k] + 3;
    std::vector<std::string> names;
    splitList(std::string("General,Suddha Rishabham,Chathusruthi Rishabham,Saadhaarana Gaandhaaram,Anthara Gaandhaaram,") +
                  "Suddha Madhyamam,Prathi Madhyamam,Suddha Dhaivatham,Chathusruthi Dhaivatham,Kaisiki Nishaadham," +
                  "Kaakali Nishaadham",
              ',', names);
    for (int k = 0; k < kQuickCodeTopicCount; ++k) t.quickCodeTopicNames[k] = names[k];
    return t;
  }();
  return tables;
}

int quickCodeEntry(int gamakTopic) {
  return gamakTopic >= 1 && gamakTopic < kQuickCodeTopicCount ? gamakTopic : 0;
}

GamakamLoad loadGamakamPage(int gamakTopic, const std::filesystem::path& folder) {
  const bool tips = gamakTopic == kTipsTopic;
  const char* name = tips ? kTipsFile : kQuickCodesFile;
  const std::filesystem::path path = folder / name;
  if (!fileHasBytes(path)) return notFound(name);
  if (tips) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > static_cast<uintmax_t>(kTipsReadLimit))
      return {std::nullopt, std::string("File ") + name + " is too large to show"};
    std::optional<std::string> text = readBytes(path, 0, kTipsReadLimit);
    if (!text) return notFound(name);
    return {GamakamPage{"SWARODI - Gamakam - Tips", std::move(*text)}, {}};
  }
  const int k = quickCodeEntry(gamakTopic);
  const QuickCodeTables& tables = quickCodeTables();
  std::optional<std::string> text = readBytes(path, tables.quickCodeOffsets[k] - 1, kQuickCodeReadLimit);
  if (!text) return notFound(name);
  text->resize(std::min(text->size(), text->find('~')));
  return {GamakamPage{"SWARODI - Gamakam - Quick codes - " + tables.quickCodeTopicNames[k], std::move(*text)}, {}};
}

}  // namespace swarodi
