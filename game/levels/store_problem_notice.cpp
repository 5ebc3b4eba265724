#include "game/levels/store_problem_notice.hpp"

#include "engine/core/services.hpp"
#include "engine/store/pref_store.hpp"
#include "game/levels/dont_destroy.hpp"

namespace game {

void StoreProblemNotice::Start() {
  if (services().prefs.writable() || !Banner) return;
  // Once per run: every level reloads the scene, and the reason is already in the log.
  if (DontDestroy* boot = DontDestroy::I.Get()) {
    if (boot->storeProblemShown) return;
    boot->storeProblemShown = true;
  }
  Banner->SetActive(true);
  engine::StartRoutine(*this, HideLater());
}

engine::Routine StoreProblemNotice::HideLater() {
  co_await engine::WaitSeconds{ShowSeconds};
  if (Banner) Banner->SetActive(false);
}

}  // namespace game
