#pragma once
// How far the student has got with each lesson or file: the highest ramp tempo a repeat was
// played through at, the speeds practised and the last day of practice. One line a lesson or file,
// tab-separated, under a first line that names the format; a line that does not read is damage.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swarodi {

struct PracticeRecord {
  std::string key;             // "lesson:NAME.swd" or "file:PATH", see practiceSubject
  std::string name;            // what the lists show
  double highestPercent = 0;   // 0 while no repeat has been played through
  std::vector<int> speeds;     // 1..3, ascending, no repeats
  std::string date;            // YYYY-MM-DD
  bool operator==(const PracticeRecord&) const = default;
};

// "80 % · 1 2 3 · 2027-01-02"; the tempo is left out while none was reached.
std::string progressCaption(const PracticeRecord& record);
// "80", "72.5": at most one decimal.
std::string percentText(double percent);

struct PracticeLogParse;

class PracticeLog {
 public:
  // Keeps the higher tempo, adds the speeds and takes the later date.
  void add(const PracticeRecord& practised);
  const PracticeRecord* find(const std::string& key) const;
  // By name, then key.
  std::vector<PracticeRecord> records() const;
  bool empty() const { return records_.empty(); }

  std::string text() const;
  // The records of every line that reads; the first fault, with its line, in damage.
  static PracticeLogParse parse(std::string_view bytes);

 private:
  std::map<std::string, PracticeRecord> records_;
};

struct PracticeLogParse {
  PracticeLog log;
  std::string damage;  // empty when the whole text read
};

}  // namespace swarodi
