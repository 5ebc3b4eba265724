// UIFooterController: the menu footer with its home and leaderboard tabs and the page toggles.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/common/singleton.hpp"
#include "game/ui/ui_button_controller.hpp"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
namespace engine::render {
class ParticleSystem;
}

namespace game {

class UIFooterController : public Singleton<UIFooterController> {
 public:
  enum class Status { Home = 0, Leaderboard = 1 };
  static constexpr int kHomePage = 1;
  static constexpr int kLeaderboardPage = 2;

  engine::Ref<engine::ui::Button> buttonHome;
  engine::Ref<engine::ui::Button> buttonLeaderboard;
  engine::Ref<UIButtonController> homeController;
  engine::Ref<UIButtonController> leaderboardController;
  /// Page switches, at least three: kHomePage and kLeaderboardPage stand for the two pages.
  std::vector<engine::Ref<engine::ui::Toggle>> toggles;
  /// Stopped and hidden for good when the leaderboard tab is selected.
  engine::Ref<engine::render::ParticleSystem> particle;
  engine::Ref<engine::GameObject> footer;
  Status _status = Status::Home;

  void HomeClick();
  void LeaderboardClick();
  /// Switches `tempToggle` on and every other toggle off.
  void ButtonChange(engine::ui::Toggle& tempToggle);
  void IdleButtons();
  /// Shows the footer, whatever the argument.
  void ActivityStatus(bool status);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
