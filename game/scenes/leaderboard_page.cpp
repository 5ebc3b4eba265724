// The menu's leaderboard page, shown by the footer's leaderboard tab.
#include "game/scenes/screen_builders.hpp"

#include "engine/ui/text.hpp"
#include "game/scenes/interface_palette.hpp"

namespace game {

void BuildLeaderboardPage(InterfaceBuild& b, engine::Transform& root) {
  using namespace palette;
  // The standings are built onto this page by the leaderboard's own builder.
  UiLabel(b.scene, root, "Title", Top({0, -110}, {1000, 150}), "LEADERBOARD", kTypeTitle, kInk, TextAlign::Center, true);
}

}  // namespace game
