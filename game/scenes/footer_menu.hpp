// The menu's pages behind the footer: the home page with the level path, the leaderboard page and the tab bar.
#pragma once

#include "engine/core/scene.hpp"
#include "game/scenes/game_content.hpp"

namespace game {

/// The two pages, each the whole menu above the footer.
struct MenuPages {
  engine::Transform* home = nullptr;         // "HomePage": the path; the play button goes here
  engine::Transform* leaderboard = nullptr;  // "LeaderboardPage": the standings go here
};

/// Builds on `menu`: the page toggles, both pages, the footer with the tabs "HomeTab" and
/// "LeaderboardTab", and the controller that opens the menu on the home tab.
MenuPages BuildFooterMenu(engine::Scene& s, engine::Transform& menu, const GameContent& content);

}  // namespace game
