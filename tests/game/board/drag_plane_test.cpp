#include "game/board/drag_plane.hpp"

#include <gtest/gtest.h>

using game::DragPlane;

// The plane is where one cell of travel over the surface reads as kTravelPerCell units, unless
// that would put it out of the drag ray's reach.
TEST(DragPlane, MagnifiesACellOfTravelToAlmostOneStepWithinReach) {
  const float k = DragPlane::kTravelPerCell;
  struct Case {
    const char* what;
    float camera, surface, steepest, want;
  } cases[] = {
      {"a near camera", 10, 0, 0.6f, 10 - k * 10},
      {"a raised surface", 12.25f, 2.25f, 0.6f, 12.25f - k * 10},
      {"a camera so far that the plane would be out of reach", 40, 0, 0.5f, 40 - 0.98f * 100 * 0.5f},
      {"the cap never lifts the plane above the surface", 60, 0, 0.55f, 0},
      {"a camera at the surface", 0.25f, 0.25f, 1, 0.25f},
      {"a camera under the surface", -3, 0.25f, 1, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DragPlane::HeightFor(c.camera, c.surface, c.steepest), c.want, 1e-3) << c.what;
}
