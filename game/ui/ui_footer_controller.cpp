/*
 * A tab click animates and paints its own tab, idles the other, switches the page toggles through
 * ButtonChange and records the tab in _status. HomeClick runs from Awake, so the home tab is
 * selected before Start connects the buttons. Both tab controllers must be set, as the click
 * methods use them without a test.
 */
#include "game/ui/ui_footer_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ui/home_screen_controller.hpp"

namespace game {

void UIFooterController::Awake() {
  const int width = static_cast<int>(services().renderer.drawableSize().x);
  engine::Log("Width is " + std::to_string(width));
  HomeClick();
}

void UIFooterController::Start() {
  engine::Ref<UIFooterController> self = ref<UIFooterController>();
  if (buttonHome)
    buttonHome->onClick.AddListener([self] {
      if (self) self->HomeClick();
    });
  if (buttonLeaderboard)
    buttonLeaderboard->onClick.AddListener([self] {
      if (self) self->LeaderboardClick();
    });
  _status = Status::Home;
}

void UIFooterController::HomeClick() {
  engine::Log("Click Home");
  homeController->OnClick();
  homeController->ManualSelect();
  leaderboardController->Idle();
  // The path is refreshed on every home selection, if a home screen exists.
  if (engine::Ref<HomeScreenController> home = HomeScreenController::Instance()) home->UpdateNodes();
  // The page numbers index the list directly, so entry 0 is neither page; at throws
  // std::out_of_range when the list is too short.
  ButtonChange(*toggles.at(kHomePage));
  _status = Status::Home;
}

void UIFooterController::LeaderboardClick() {
  // The effect is switched off at the first visit that finds it playing.
  if (particle && particle->isPlaying()) {
    particle->Stop();
    particle->gameObject().SetActive(false);
  }
  engine::Log("Click Home");
  leaderboardController->OnClick();
  leaderboardController->ManualSelect();
  homeController->Idle();
  ButtonChange(*toggles.at(kLeaderboardPage));
  _status = Status::Leaderboard;
}

void UIFooterController::ButtonChange(engine::ui::Toggle& tempToggle) {
  tempToggle.SetIsOn(true);
  // Compares by address so the chosen toggle stays on, and skips empty entries.
  for (const auto& t : toggles)
    if (t && t.Get() != &tempToggle) t->SetIsOn(false);
}

void UIFooterController::IdleButtons() {
  homeController->Idle();
  leaderboardController->Idle();
}

void UIFooterController::ActivityStatus(bool) {
  if (footer) footer->SetActive(true);
}

}  // namespace game
