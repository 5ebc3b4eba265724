// Camera projections: world to viewport, screen rays, viewport rects, the main camera.
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/null_renderer.hpp"

using namespace engine;
using namespace engine::render;

namespace {

// Checks the camera's mappings between world, viewport and screen, and which camera counts as a
// scene's main one. The fixture holds one tilted camera; its tests compare projected points with
// values worked out from the perspective formula, or go one way and back and expect the starting
// point. The remaining tests build scenes of their own, to take the screen size from a renderer
// and to pick the main camera by tag, state and scene.
constexpr float kTan30 = 0.57735027f;
constexpr float kAspect = 540.0f / 960.0f;

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    GameObject& go = scene.CreateObject("Main Camera");
    go.SetTag("MainCamera");
    // Ten up and ten back puts the origin straight ahead at a depth of sqrt(200) = 14.142136, the
    // number the tests below expect.
    go.transform().SetPosition({0, 10, -10});
    go.transform().SetEulerAngles({45, 0, 0});  // looking down at the origin
    cam = &go.AddComponent<Camera>();
  }
  /// A point given in the camera's own axes (x right, y up, z forward).
  Vec3 FromCamera(Vec3 local) const { return cam->transform().position() + cam->transform().rotation() * local; }

  StandaloneScene scene;
  // Set in the constructor's body from the reference AddComponent returns; the fixture does not
  // delete it.
  Camera* cam = nullptr;
};

TEST_F(CameraTest, DefaultsAreThoseOfTheConventions) {
  EXPECT_EQ(cam->fieldOfView, 60);
  EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.3f);
  EXPECT_EQ(cam->farClipPlane, 1000);
  EXPECT_EQ(cam->rect, Vec4(0, 0, 1, 1));
  EXPECT_EQ(cam->screenSize(), Vec2(540, 960));  // no renderer
  EXPECT_FLOAT_EQ(cam->aspect(), kAspect);
}

TEST_F(CameraTest, WorldToViewportFollowsTheProjection) {
  struct Case {
    Vec3 local;
    Vec3 viewport;
  };
  // The viewport is 0.5 plus half the offset over half the view's extent at that depth. At depth
  // 10 the half-height is 10 * tan 30 = 5.77 and the half-width 5.77 * 0.5625 = 3.25, so (1, 2)
  // lands at about (0.654, 0.673). The third number is the depth in world units, not a 0 to 1
  // value.
  const Case cases[] = {
      {{0, 0, 14.142136f}, {0.5f, 0.5f, 14.142136f}},  // the origin, straight ahead
      {{1, 2, 10}, {0.5f + 0.5f / (10 * kTan30 * kAspect), 0.5f + 0.5f * 2 / (10 * kTan30), 10}},
      {{-3, -1, 5}, {0.5f - 0.5f * 3 / (5 * kTan30 * kAspect), 0.5f - 0.5f / (5 * kTan30), 5}},
      // Off screen: nothing is clamped.
      {{20, 0, 5}, {0.5f + 0.5f * 20 / (5 * kTan30 * kAspect), 0.5f, 5}},
  };
  for (const Case& c : cases) ExpectNear(cam->WorldToViewportPoint(FromCamera(c.local)), c.viewport);
  ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 14.142136f});
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepthAndMirrors) {
  // The projection divides by the depth, and a negative one flips both signs: a point right of and
  // above the axis comes out left of and below the centre. Callers must look at z before they
  // trust x and y.
  const Vec3 v = cam->WorldToViewportPoint(FromCamera({1, 1, -5}));
  EXPECT_NEAR(v.z, -5, 1e-4f);
  EXPECT_LT(v.x, 0.5f);
  EXPECT_LT(v.y, 0.5f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndRoundTripsThroughTheFloor) {
  const Vec3 forward = cam->transform().forward();
  const Ray centre = cam->ScreenPointToRay({270, 480, 0});
  ExpectNear(centre.direction, forward);
  ExpectNear(centre.origin, cam->transform().position() + forward * 0.3f);

  for (const Vec2 s : {Vec2(270, 480), Vec2(0, 0), Vec2(540, 960), Vec2(100, 700), Vec2(500, 30)}) {
    const Ray r = cam->ScreenPointToRay({s.x, s.y, 123});  // screen z is ignored
    EXPECT_NEAR(glm::length(r.direction), 1, 1e-5f);
    // The near plane's 0.3 is measured along the camera's forward axis, not along the ray, so rays
    // towards the corners start further than 0.3 from the camera.
    EXPECT_NEAR(glm::dot(r.origin - cam->transform().position(), forward), 0.3f, 1e-4f);
    // The division below needs a ray that goes down. The camera looks 45 degrees down with 30
    // degrees of view above its axis, so even the top of the screen is 15 degrees below level.
    ASSERT_LT(r.direction.y, 0);
    const Vec3 hit = r.GetPoint(-r.origin.y / r.direction.y);  // the plane y = 0
    const Vec3 back = cam->WorldToScreenPoint(hit);
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
  }
}

TEST_F(CameraTest, ViewportToWorldInvertsWorldToViewport) {
  for (const Vec3 p : {Vec3(0, 0, 0), Vec3(3, -1, 2), Vec3(-4, 2, 8)}) {
    // The way back works only because the projected point keeps its depth in z; x and y alone give
    // a ray, not a point.
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
  }
}

TEST_F(CameraTest, ViewportRectMapsScreenToItsOwnPart) {
  // The rect is x, y, width and height as fractions of the screen, so this one is 270 pixels wide
  // starting at x = 270. Its middle is 270 + 135 = 405, which the checks below use.
  cam->rect = engine::Vec4{0.5f, 0, 0.5f, 1};  // the right half
  EXPECT_EQ(cam->pixelRect(), Vec4(270, 0, 270, 960));
  EXPECT_FLOAT_EQ(cam->aspect(), 270.0f / 960.0f);
  ExpectNear(cam->ScreenToViewportPoint({405, 480, 0}), {0.5f, 0.5f, 0});
  ExpectNear(cam->ScreenPointToRay({405, 480, 0}).direction, cam->transform().forward());
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {405, 480, 14.142136f}, 1e-3f);
}

TEST(CameraScreenSize, ComesFromTheScenesRenderer) {
  NullRenderer renderer({1080, 1920});
  StandaloneServices services;
  Scene scene(services.Use(renderer).services());
  Camera& cam = scene.CreateObject("c").AddComponent<Camera>();
  EXPECT_EQ(cam.screenSize(), Vec2(1080, 1920));
  // The camera was left unmoved at the origin looking along +z, so a point on that axis lands in
  // the middle of 1080 x 1920.
  EXPECT_EQ(cam.WorldToScreenPoint({0, 0, 5}), Vec3(540, 960, 5));
}

TEST(CameraMain, IsTheFirstActiveEnabledCameraTaggedMainCamera) {
  StandaloneScene scene;
  EXPECT_EQ(Camera::Main(scene), nullptr);
  GameObject& untagged = scene.CreateObject("untagged");
  untagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), nullptr);

  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetTag("MainCamera");
  hidden.AddComponent<Camera>();
  // Two different reasons to be passed over: this object is inactive as a whole, while the next
  // one is active but has its camera component switched off.
  hidden.SetActive(false);
  GameObject& off = scene.CreateObject("off");
  off.SetTag("MainCamera");
  off.AddComponent<Camera>().SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), nullptr);

  GameObject& main = scene.CreateObject("main");
  main.SetTag("MainCamera");
  Camera& expected = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), &expected);
  hidden.SetActive(true);
  // `hidden` was created before `main`, so it takes over as soon as it is active again.
  EXPECT_EQ(Camera::Main(scene), hidden.GetComponent<Camera>());
}

TEST(CameraMain, EachSceneHasItsOwnAndADestroyedOneIsGone) {
  StandaloneScene a, b;
  GameObject& inA = a.CreateObject("a");
  inA.SetTag("MainCamera");
  Camera& camA = inA.AddComponent<Camera>();
  GameObject& inB = b.CreateObject("b");
  inB.SetTag("MainCamera");
  Camera& camB = inB.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(a), &camA);
  EXPECT_EQ(Camera::Main(b), &camB);
  // DestroyImmediate works at once, so the very next query must already find nothing, and the
  // other scene's camera must be unaffected.
  a.DestroyImmediate(inA);
  EXPECT_EQ(Camera::Main(a), nullptr);
  EXPECT_EQ(Camera::Main(b), &camB);
}

}  // namespace
