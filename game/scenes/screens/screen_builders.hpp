// The builders of the game scene's screens, one file each; game_interface.cpp lists them.
#pragma once

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace game {

class CalendarSystem;
class DailyChallenge;
class M_Level;
class M_Input;
class OrientationSwitch;
class ScreenOwner;

/// The menu's pages, switched by the footer's tabs.
inline constexpr const char* kHomePageName = "HomePage";
inline constexpr const char* kLeaderboardPageName = "LeaderboardPage";
/// The calendar's pop-up, opened from the daily card.
inline constexpr const char* kCalendarPopUp = "CalendarPopUp";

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
  /// Relays portrait and landscape to the layouts that differ between them (UiOrient).
  OrientationSwitch& orientation;
  /// Set by the menu builder: where menu pages and pop-ups go.
  engine::Transform* menuPages = nullptr;
  engine::Transform* popups = nullptr;
  /// Set by the menu builder: the daily offer and the calendar that its pages and pop-ups show.
  DailyChallenge* daily = nullptr;
  CalendarSystem* calendar = nullptr;
};

using ScreenBuilder = void (*)(InterfaceBuild&);
/// A menu page or pop-up builder fills the root it is given (already registered under its name).
using PageBuilder = void (*)(InterfaceBuild&, engine::Transform& root);

/// The play HUD: level text, home button, daily countdown, progress strip, part fill bar,
/// move-limit bar, bomb notice. Always present; the other screens lie over it.
void BuildPlayHud(InterfaceBuild& b);
/// The menu's backdrop with a root for its pages above the footer, the footer with its tabs, a
/// root for its pop-ups, and the daily offer's controllers.
void BuildMenuScreen(InterfaceBuild& b);
/// The menu's home page: title, the daily card, the level path, PlayButton, the test-level field.
void BuildHomePage(InterfaceBuild& b, engine::Transform& root);
/// The menu page of the standings (kLeaderboardPageName): rows and the name field.
void BuildStandingsPage(InterfaceBuild& b, engine::Transform& root);
/// The daily pop-up: `root` is its dimmed backdrop ("Cross", "DCPlayButton" on the panel over it).
void BuildDailyPopUp(InterfaceBuild& b, engine::Transform& root);
/// The calendar of played days ("CalendarLeftButton", "CalendarRightButton", "TodayButtonObject",
/// "CalendarCross").
void BuildCalendarPopUp(InterfaceBuild& b, engine::Transform& root);
/// The success screen with NextButton, the leaderboard climb and the daily better-than gauge.
void BuildSuccessScreen(InterfaceBuild& b);
/// The fail screen with RestartButton and FailHomeButton.
void BuildFailScreen(InterfaceBuild& b);
/// The top-left button that opens the menu (HomeButtonFunc), built hidden, under `parent`.
engine::GameObject& BuildHomeButton(InterfaceBuild& b, engine::Transform& parent, const std::string& name);

}  // namespace game
