#include "documents/ScoreThresholdOptions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "sound/practice/VerdictSummary.h"

namespace swarodi {

namespace {
struct ThresholdKey {
  const char* key;
  double ScoreThresholds::*field;
  int most;
};

constexpr ThresholdKey kKeys[] = {
    {"verdictGoodCents", &ScoreThresholds::goodCents, kMostThresholdCents},
    {"verdictGoodMs", &ScoreThresholds::goodMs, kMostThresholdMs},
    {"verdictFairCents", &ScoreThresholds::fairCents, kMostThresholdCents},
    {"verdictFairMs", &ScoreThresholds::fairMs, kMostThresholdMs},
};
}  // namespace

ScoreThresholds readScoreThresholds(const OptionsFile& options) {
  ScoreThresholds thresholds;
  for (const ThresholdKey& k : kKeys) {
    const std::optional<std::string> text = options.value(k.key);
    if (!text) continue;
    int value = -1;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error == std::errc{} && end == text->data() + text->size() && value >= 0 && value <= k.most)
      thresholds.*k.field = value;
  }
  return thresholdsInOrder(thresholds) ? thresholds : ScoreThresholds{};
}

void storeScoreThresholds(const std::filesystem::path& path, const ScoreThresholds& thresholds, Prompts& prompts) {
  for (const ThresholdKey& k : kKeys)
    storeOption(path, k.key, std::to_string(std::lround(thresholds.*k.field)), prompts);
}

}  // namespace swarodi
