#include "editing/PracticeLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/StringLists.h"

namespace swarodi {

namespace {
constexpr std::string_view kFirstLine = "Swarodi practice log 1";
constexpr double kHighestPercent = 400;

std::string escaped(std::string_view field) {
  std::string out;
  for (const char c : field) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  splitList(text, separator, parts);
  return parts;
}

std::optional<double> percentOf(std::string_view word) {
  double value = 0;
  const auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failed != std::errc() || end != word.data() + word.size() || !(value >= 0 && value <= kHighestPercent))
    return std::nullopt;
  return value;
}

std::optional<std::vector<int>> speedsOf(std::string_view word) {
  std::vector<int> speeds;
  if (word.empty()) return speeds;
  for (const std::string& part : split(word, ',')) {
    if (part.size() != 1 || part[0] < '1' || part[0] > '3') return std::nullopt;
    const int speed = part[0] - '0';
    if (!speeds.empty() && speed <= speeds.back()) return std::nullopt;
    speeds.push_back(speed);
  }
  return speeds;
}

bool isDate(std::string_view word) {
  if (word.size() != 10 || word[4] != '-' || word[7] != '-') return false;
  for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (word[i] < '0' || word[i] > '9') return false;
  const int month = (word[5] - '0') * 10 + (word[6] - '0');
  const int day = (word[8] - '0') * 10 + (word[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Why a line is not a record, or nothing when it is one.
std::optional<std::string> readLine(std::string_view line, PracticeRecord& record) {
  const std::vector<std::string> fields = split(line, '\t');
  if (fields.size() != 5) return "it has " + std::to_string(fields.size()) + " fields instead of 5";
  const auto key = unescaped(fields[0]);
  const auto name = unescaped(fields[4]);
  if (!key || key->empty() || !name) return std::string("its name is not readable");
  const auto percent = percentOf(fields[1]);
  if (!percent) return "its tempo \"" + std::string(fields[1]) + "\" is not a percentage of 0..400";
  const auto speeds = speedsOf(fields[2]);
  if (!speeds) return "its speeds \"" + std::string(fields[2]) + "\" are not a list of 1, 2 and 3";
  if (!isDate(fields[3])) return "its date \"" + std::string(fields[3]) + "\" is not a date";
  record = {*key, *name, *percent, *speeds, std::string(fields[3])};
  return std::nullopt;
}
}  // namespace

std::string percentText(double percent) {
  const double tenths = std::round(percent * 10);
  if (std::fmod(tenths, 10) == 0) return std::to_string(static_cast<long long>(tenths / 10));
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, tenths / 10, std::chars_format::fixed, 1);
  return std::string(text, written.ptr);
}

std::string progressCaption(const PracticeRecord& record) {
  std::string caption;
  if (record.highestPercent > 0) caption = percentText(record.highestPercent) + " %";
  std::string speeds;
  for (const int speed : record.speeds) speeds += (speeds.empty() ? "" : " ") + std::to_string(speed);
  for (const std::string& part : {speeds, record.date})
    if (!part.empty()) caption += (caption.empty() ? "" : " \u00B7 ") + part;
  return caption;
}

void PracticeLog::add(const PracticeRecord& practised) {
  auto [at, added] = records_.try_emplace(practised.key, practised);
  if (added) return;
  PracticeRecord& kept = at->second;
  kept.name = practised.name;
  kept.highestPercent = std::max(kept.highestPercent, practised.highestPercent);
  std::vector<int> speeds = kept.speeds;
  speeds.insert(speeds.end(), practised.speeds.begin(), practised.speeds.end());
  std::sort(speeds.begin(), speeds.end());
  speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
  kept.speeds = speeds;
  kept.date = std::max(kept.date, practised.date);
}

const PracticeRecord* PracticeLog::find(const std::string& key) const {
  const auto at = records_.find(key);
  return at == records_.end() ? nullptr : &at->second;
}

std::vector<PracticeRecord> PracticeLog::records() const {
  std::vector<PracticeRecord> all;
  for (const auto& [key, record] : records_) all.push_back(record);
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return all;
}

std::string PracticeLog::text() const {
  std::string text = std::string(kFirstLine) + "\n";
  for (const auto& [key, record] : records_) {
    std::string speeds;
    for (const int speed : record.speeds) speeds += (speeds.empty() ? "" : ",") + std::to_string(speed);
    text += escaped(key) + "\t" + percentText(record.highestPercent) + "\t" + speeds + "\t" + record.date + "\t" +
            escaped(record.name) + "\n";
  }
  return text;
}

PracticeLogParse PracticeLog::parse(std::string_view bytes) {
  PracticeLogParse parse;
  if (bytes.empty()) {
    parse.damage = "it is empty";
    return parse;
  }
  std::vector<std::string> lines = split(bytes, '\n');
  if (lines[0] != kFirstLine) {
    parse.damage = "it does not begin as a practice log does";
    return parse;
  }
  // Every line ends with a line end, so the last piece is empty; anything else was cut short.
  const bool cutShort = !lines.back().empty();
  lines.pop_back();
  for (size_t i = 1; i < lines.size(); ++i) {
    PracticeRecord record;
    if (const auto fault = readLine(lines[i], record)) {
      if (parse.damage.empty()) parse.damage = "line " + std::to_string(i + 1) + ": " + *fault;
      continue;
    }
    parse.log.add(record);
  }
  if (cutShort && parse.damage.empty()) parse.damage = "its last line is cut short";
  return parse;
}

}  // namespace swarodi
