// The notice that progress cannot be saved: shown once per run, for a few seconds, over play.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

/// When the preference store keeps its values in memory only (a read-only database, another
/// user's files beside it, a full disk), the player learns it once per run: the store has logged
/// the reason, and play goes on with progress kept until the game closes.
class StoreProblemNotice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Banner;  // hidden as authored
  float ShowSeconds = 8;

  static constexpr const char* kText = "Progress cannot be saved this session";

 protected:
  void Start() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
