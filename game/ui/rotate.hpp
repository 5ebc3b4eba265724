// Rotate: turns its object at a constant rate about its own axes.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class Rotate : public engine::Component {
 public:
  float speed = 1;
  engine::Vec3 eulerAngles{0, 0, 0};  // degrees per second at speed 1, about x, y and z

 protected:
  void Update() override;
};

}  // namespace game
