// Picture: a leaderboard image (flag, medal, page background) shared by every row that shows it.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/sprite.hpp"

namespace game {

/// None (nullptr) is "no picture". The sprite's name is the asset name rules compare ("Gold").
using Picture = std::shared_ptr<const engine::ui::Sprite>;

/// The asset name of a picture; empty for none.
inline std::string PictureName(const Picture& p) { return p ? p->name : std::string(); }

}  // namespace game
