// Shared fixture of the tween tests: a scene whose services hold a tween manager.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  engine::Transform& Make(const char* name = "obj") { return scene.CreateObject(name).transform(); }
  /// Frames of dt each, as the frame loop would run them.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      scene.RunPendingStarts();
      tweens.Advance(dt);
      scene.FlushDestroys();
    }
  }

  engine::StandaloneServices services;
  engine::TweenManager& tweens = services.tweens;
  engine::Scene scene{services.services()};
  std::vector<std::string> events;
};

}  // namespace tweentest
