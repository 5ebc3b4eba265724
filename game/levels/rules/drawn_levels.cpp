/*
 * Keeps a small text history of level numbers and file names, one pair to a line. Both public
 * functions parse the whole text afresh through Read, so the string is the only state, and the
 * caller has to keep what RecordDrawnLevel returns.
 */
#include "game/levels/rules/drawn_levels.hpp"

#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

namespace game {
namespace {

using Entry = std::pair<int, std::string>;

std::vector<Entry> Read(const std::string& record) {
  std::vector<Entry> out;
  std::istringstream lines(record);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == line.size()) continue;
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + colon, number);
    // The number must fill everything before the colon: "12x:A" stops at the x and is dropped.
    if (error != std::errc() || end != line.data() + colon) continue;
    out.emplace_back(number, line.substr(colon + 1));
  }
  return out;
}

}  // namespace

std::string RecordDrawnLevel(const std::string& record, int number, const std::string& name) {
  std::vector<Entry> entries = Read(record);
  std::erase_if(entries, [number](const Entry& e) { return e.first == number; });
  entries.emplace_back(number, name);
  // With 17 entries after the append, drop is 1 and the oldest line goes.
  const std::size_t drop = entries.size() > static_cast<std::size_t>(kDrawnLevelsKept)
                               ? entries.size() - static_cast<std::size_t>(kDrawnLevelsKept)
                               : 0;
  std::string out;
  for (std::size_t i = drop; i < entries.size(); ++i) {
    if (!out.empty()) out += '\n';
    out += std::to_string(entries[i].first) + ":" + entries[i].second;
  }
  return out;
}

std::optional<std::string> DrawnLevelAt(const std::string& record, int number) {
  std::optional<std::string> found;
  // There is no early exit, so the last line wins if a number occurs twice.
  for (Entry& e : Read(record))
    if (e.first == number) found = std::move(e.second);
  return found;
}

}  // namespace game
