// The builders of the game scene's screens, one file each; game_interface.cpp lists them.
#pragma once

#include "engine/core/scene.hpp"
#include "game/scenes/game_content.hpp"

namespace game {

class M_Level;
class M_Input;
class ScreenOwner;

/// What every builder works with. A builder makes its objects under `canvas` (a menu page under
/// the page root it is given), hands the controllers the parts they drive and registers its root
/// with `screens`.
struct InterfaceBuild {
  engine::Scene& scene;
  engine::Transform& canvas;
  const GameContent& content;
  M_Level& level;
  M_Input& input;
  ScreenOwner& screens;
  /// Set by the menu builder: where menu pages and pop-ups go.
  engine::Transform* menuPages = nullptr;
  engine::Transform* popups = nullptr;
};

using ScreenBuilder = void (*)(InterfaceBuild&);
/// A menu page or pop-up builder fills the root it is given (already registered under its name).
using PageBuilder = void (*)(InterfaceBuild&, engine::Transform& root);

/// The play HUD: level text, home button, daily countdown, progress strip, part fill bar,
/// move-limit bar, bomb notice. Always present; the other screens lie over it.
void BuildPlayHud(InterfaceBuild& b);
/// The menu's backdrop with a root for its pages and one for its pop-ups.
void BuildMenuScreen(InterfaceBuild& b);
/// The menu's home page: emblem, title, PlayButton, the test-level field.
void BuildHomePage(InterfaceBuild& b, engine::Transform& root);
/// The menu page of the standings (kLeaderboardPage): rows, the name field, StandingsCloseButton.
inline constexpr const char* kLeaderboardPage = "LeaderboardPage";
void BuildStandingsPage(InterfaceBuild& b, engine::Transform& root);
/// Until the footer's leaderboard tab: LeaderboardButton on the home page opens the standings.
void BuildLeaderboardShortcut(InterfaceBuild& b, engine::Transform& homePage);
/// The success screen with NextButton, the leaderboard climb and the daily better-than gauge.
void BuildSuccessScreen(InterfaceBuild& b);
/// The fail screen with RestartButton.
void BuildFailScreen(InterfaceBuild& b);

}  // namespace game
