#pragma once
// What a drill's progress is kept under: the lesson a copy was loaded from, or the file the
// document is saved in. An untitled text that is no lesson has nowhere to keep it.
#include <optional>
#include <string>

#include "documents/DocumentState.h"

namespace swarodi {

struct PracticeSubject {
  std::string key;
  std::string name;
};

std::optional<PracticeSubject> practiceSubject(const DocumentState& document);
// The key of row 1..10 of lesson group 0..4; empty for a row the group does not list.
std::string lessonPracticeKey(int group, int row);

}  // namespace swarodi
