#include "game/leaderboard/rules/pseudo_pool.hpp"

#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/leaderboard/rules/utf16_length.hpp"

namespace game {

std::size_t PseudoPool::DropNamesShorterThan(int minLength) {
  const auto before = _strings.size();
  std::erase_if(_strings, [&](const std::string& name) { return Utf16Length(name) < minLength; });
  return before - _strings.size();
}

std::string PseudoPool::GetRandomString(int min, int max) const {
  const auto bounds = [&] { return "min:" + std::to_string(min) + " max:" + std::to_string(max); };
  if (max != -1 && max < min) {
    engine::LogWarning("Error string size asked with " + bounds() + " return empty");
    return {};
  }
  // Without replacement: a shuffle of the positions done only as far as the draws go, the
  // positions moved kept aside, so a pick costs the names it examines and no copy of the list.
  std::unordered_map<std::size_t, std::size_t> moved;
  const auto at = [&](std::size_t i) {
    const auto it = moved.find(i);
    return it == moved.end() ? i : it->second;
  };
  for (std::size_t left = _strings.size(); left > 0; --left) {
    const auto drawn = static_cast<std::size_t>(engine::GlobalRandom().Range(0, static_cast<int>(left)));
    const std::string& name = _strings[at(drawn)];
    moved[drawn] = at(left - 1);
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
