// Broadphase filter: a body never collides with the standalone colliders of its own object tree.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics::detail {

/// Child colliders of a body follow its transform, so they always overlap it; without this filter
/// the body would push against its own children.
struct SubtreePairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::physics::detail
