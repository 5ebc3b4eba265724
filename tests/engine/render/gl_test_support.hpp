// Test helpers for rendering through a real GL context on SDL's offscreen driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sdl_gl_surface.hpp"
#include "engine/store/resource_folder.hpp"

namespace rendertest {

/// One hidden 540 x 960 surface for the whole test process (made on first use, kept to the end,
/// as the engine keeps the GL driver loaded); nullptr with the reason when none can be made.
engine::render::SdlGlSurface* SharedSurface(std::string* whyNot = nullptr);

/// A fresh scene and renderer per test; skips when there is no GL here.
class GlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A camera tagged MainCamera at `position` looking along +z (no turn), clearing to `background`.
  engine::render::Camera& AddCamera(engine::Vec3 position = {0, 0, -10},
                                    engine::Color background = engine::Color::Black());
  engine::GameObject& AddMesh(std::shared_ptr<const engine::render::Mesh> mesh,
                              std::shared_ptr<engine::render::Material> material, engine::Vec3 position,
                              engine::Vec3 euler = {0, 0, 0});
  /// Renders one frame and reads it back.
  std::shared_ptr<engine::render::Texture> Frame(const engine::render::UiDrawList& ui = {});
  /// The pixel at a screen point (pixels from the bottom-left).
  static engine::Color At(const engine::render::Texture& frame, engine::Vec2 screen);

  engine::ResourceFolder resources{engine::ResourceFolder::DefaultRoot()};
  std::unique_ptr<engine::render::GlRenderer> renderer;
  engine::StandaloneServices services;
  std::unique_ptr<engine::Scene> scene;
};

/// Each channel within `tolerance` (0..1 units).
::testing::AssertionResult ColorNear(const engine::Color& actual, const engine::Color& expected, float tolerance);
/// Hue in degrees (0..360), for comparing lit colours.
float Hue(const engine::Color& c);

}  // namespace rendertest
