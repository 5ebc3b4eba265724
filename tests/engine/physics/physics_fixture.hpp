// A physics world and a scene wired to it, with helpers to place colliders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/standalone_services.hpp"

namespace physics_test {

using namespace engine;
using namespace engine::physics;

class PhysicsTest : public ::testing::Test {
 protected:
  // The position is in world space even under a parent, and the size is the full edge length: a
  // unit box at z = 5 has its near face at 4.5.
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size = {1, 1, 1},
                  Transform* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetPosition(position);
    go.AddComponent<BoxCollider>(Vec3(0), size);
    return go;
  }

  // A dynamic unit cube of the given mass, gravity on.
  Rigidbody& Cube(const std::string& name, const Vec3& position, float mass = 1) {
    GameObject& go = Box(name, position);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetMass(mass);
    // A new body starts kinematic and would ignore gravity and forces without this.
    body.SetKinematic(false);
    return body;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  // Casts along +z, so tests line their targets up on that axis; a miss gives an empty optional.
  std::optional<RaycastHit> CastForward(const Vec3& origin, float maxDistance = 100,
                                        std::uint32_t mask = kDefaultRaycastLayers) {
    return world.Raycast(Ray{origin, {0, 0, 1}}, maxDistance, mask);
  }

  // Order matters: world and scene are built from services, and reverse destruction ends the scene
  // before the services it uses.
  StandaloneServices services;
  PhysicsWorld& world = services.physics;
  Scene scene{services.services()};
};

}  // namespace physics_test
