#pragma once
// Find and Find Again over a window's text. The search text and the case rule are shared by every
// window that searches; each window keeps its own place to go on from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Prompts.h"

namespace swarodi {

struct FindSettings {
  std::string findText;
  int16_t findCompareMode = 1;  // 1 ignores letter case, 0 matches it
};

// A searchable window: its text, a way to select in it, and the Find dialog over it.
class FindTarget {
 public:
  virtual ~FindTarget() = default;
  virtual std::string findableText() = 0;
  virtual void selectFound(int editorPos, int length) = 0;
  // Shows the Find dialog modally; it leaves its answer in the settings.
  virtual void askFindText(FindSettings& settings) = 0;
};

// The 1-based position of `what` in `text` at or after `fromPos`, or 0.
int findTextFrom(std::string_view text, std::string_view what, int fromPos, bool ignoreCase);

// One window's Find and Find Again; `nextFindPos` 0 means it has not searched yet.
class TextFind {
 public:
  // `notFoundTitle`: the not-found box's title, or nothing for the default one.
  TextFind(FindSettings& settings, FindTarget& target, Prompts& prompts, std::optional<std::string> notFoundTitle)
      : settings_(settings), target_(target), prompts_(prompts), notFoundTitle_(std::move(notFoundTitle)) {}

  void find();
  void findAgain();
  int nextFindPos() const { return nextFindPos_; }

 private:
  // Selects the match and returns its position, or 0.
  int searchFrom(int fromPos);

  FindSettings& settings_;
  FindTarget& target_;
  Prompts& prompts_;
  std::optional<std::string> notFoundTitle_;
  int nextFindPos_ = 0;
};

}  // namespace swarodi
