#include "game/leaderboard/pseudo_pool.hpp"

#include <numeric>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace game {

int Utf16Length(const std::string& utf8) {
  int units = 0;
  for (const char ch : utf8) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte
    units += b >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

std::string PseudoPool::GetRandomString(int min, int max) const {
  const auto bounds = [&] { return "min:" + std::to_string(min) + " max:" + std::to_string(max); };
  if (max != -1 && max < min) {
    engine::LogWarning("Error string size asked with " + bounds() + " return empty");
    return {};
  }
  // Without replacement, over the positions of the names left: the same draws as over a copy of
  // the names, without copying them at every row of every load.
  std::vector<std::size_t> left(_strings.size());
  std::iota(left.begin(), left.end(), std::size_t{0});
  while (!left.empty()) {
    const auto at = static_cast<std::size_t>(engine::GlobalRandom().Range(0, static_cast<int>(left.size())));
    const std::string& name = _strings.at(left.at(at));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    const int length = Utf16Length(name);
    if (length > min && (max == -1 || length < max)) return name;
  }
  engine::LogWarning("No string selection found with " + bounds() + " return empty");
  return {};
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* _list, int min, int max) {
  if (!_list || _list->_strings.empty()) return {};
  return _list->GetRandomString(min, max);
}

}  // namespace game
