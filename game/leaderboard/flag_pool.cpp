/*
 * Picks a random flag for a rival, or an empty picture without a usable pool.
 */
#include "game/leaderboard/flag_pool.hpp"

#include "game/common/extension_methods_list.hpp"

namespace game {

Picture RandomizeFlag::GetRandomFlagSprite(const FlagPool* _list) {
  if (!_list || _list->flags.empty()) return nullptr;
  return ExtensionMethodsList::GetRandomValue(_list->flags);
}

}  // namespace game
