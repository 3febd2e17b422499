#pragma once
// The gamakam viewer's two sources: the tips, shown whole, and the quick codes, one topic per
// swara variant (and a general one) at fixed byte positions of one file, each ended by "~".
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace swarodi {

constexpr int kTipsTopic = 0;
constexpr int kGeneralQuickCodeTopic = 100;
constexpr int kQuickCodeTopicCount = 11;  // the general topic and Ri1 .. Ni2
constexpr int kQuickCodeReadLimit = 7000;
constexpr const char* kTipsFile = "gmktips.txt";
constexpr const char* kQuickCodesFile = "gmkcode2.txt";

struct QuickCodeTables {
  // 1-based byte positions where the topics' texts begin; entry 0 is the general topic.
  std::array<int32_t, kQuickCodeTopicCount> quickCodeOffsets{};
  std::array<std::string, kQuickCodeTopicCount> quickCodeTopicNames;
};

const QuickCodeTables& quickCodeTables();

// The quick-code table entry of a topic: 1..10 are themselves, the general topic is 0.
int quickCodeEntry(int gamakTopic);

struct GamakamPage {
  std::string caption;
  std::string text;  // Windows-1252, as the file has it
};

struct GamakamLoad {
  std::optional<GamakamPage> page;
  std::string failure;  // the message when there is no page
};

// Reads the page of `gamakTopic` from the files in `folder`.
GamakamLoad loadGamakamPage(int gamakTopic, const std::filesystem::path& folder);

}  // namespace swarodi
