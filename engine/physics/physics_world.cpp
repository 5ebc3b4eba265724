// PhysicsWorld: keeps Bullet's objects in step with the registered colliders and bodies.
#include "engine/physics/physics_world.hpp"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <typeinfo>

#include "engine/physics/collider.hpp"
#include "engine/physics/detail/bullet_convert.hpp"
#include "engine/physics/detail/bullet_shape.hpp"
#include "engine/physics/detail/finite.hpp"
#include "engine/physics/detail/ray_callbacks.hpp"
#include "engine/physics/detail/spread_order.hpp"
#include "engine/physics/detail/subtree_pair_filter.hpp"
#include "engine/physics/detail/world_slots.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics {

using detail::BodySlot;
using detail::ColliderSlot;
using detail::ToBt;
using detail::ToQuat;
using detail::ToVec3;

namespace {

// Bullet scales velocity by (1 − d)^dt each step; our drag c means (1 − c·dt) per step. Same decay
// per fixed step with d = 1 − (1 − c·dt)^(1/dt).
btScalar BulletDamping(float drag) {
  const float perStep = std::max(0.0f, 1.0f - drag * kStepSeconds);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / kStepSeconds), 0.0f, 1.0f);
}

// Bullet multiplies the two materials' friction where ours are averaged: two default materials
// must still combine to kFriction.
const btScalar kMaterialFriction = std::sqrt(kFriction);

// The sleep threshold is an energy per unit mass, ½v²; Bullet wants speeds.
const btScalar kSleepSpeed = std::sqrt(2.0f * kSleepEnergy);

// A component whose object is still there, or nullptr.
template <class T>
T* Live(const Ref<T>& ref) {
  T* c = ref.Get();
  return c && !c->destroyed() ? c : nullptr;
}

btTransform ObjectPose(const Component& c) {
  const Transform& t = c.transform();
  return ToBt(t.position(), t.rotation());
}

btVector3 ClampLength(const btVector3& v, float maxLength) {
  const btScalar length = v.length();
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// The ray as Bullet wants it, clipped to the extent of the world so that a long or unlimited
// ray keeps its precision.
struct PreparedRay {
  Vec3 origin;
  Vec3 direction;
  float length = 0;
};

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& o) : owner(o) {
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(ToBt(gravity));
    world.getSolverInfo().m_numIterations = kSolverIterations;
    // Standalone colliders sleep and keep their bounds until we move them (PoseStandalone).
    world.setForceUpdateAllAabbs(false);
    // Pairs are searched once per step, not at each insert and move: a board of static cells
    // joins without a tree search per cell, and static cells never pair with each other anyway.
    broadphase.m_deferedcollide = true;
  }

  ~Impl() {
    for (auto& b : bodies) {
      if (Rigidbody* rb = b->rigidbody.Get()) {
        rb->world_ = nullptr;
        rb->slot_ = nullptr;
      }
      if (b->inWorld) world.removeRigidBody(b->rigid.get());
    }
    for (auto& s : colliders) {
      if (Collider* c = s->collider.Get()) {
        c->world_ = nullptr;
        c->slot_ = nullptr;
      }
      if (s->objectInWorld) world.removeCollisionObject(s->object.get());
    }
    bodies.clear();
    colliders.clear();
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // ---- registration -----------------------------------------------------------------------------

  // A new slot at the end of `list`, and the component pointed at it.
  template <class Slot, class C>
  Slot& Append(std::vector<std::unique_ptr<Slot>>& list, Ref<C> Slot::*handle, C& c) {
    auto owned = std::make_unique<Slot>();
    Slot& s = *owned;
    s.*handle = c.template ref<C>();
    s.index = list.size();
    s.addedAtStep = stepCount;
    list.push_back(std::move(owned));
    c.world_ = &owner;
    c.slot_ = &s;
    return s;
  }

  // Drops a slot (and the Bullet objects it owns) in constant time.
  template <class Slot>
  static void Erase(std::vector<std::unique_ptr<Slot>>& list, const Slot& s) {
    const std::size_t index = s.index;
    list[index] = std::move(list.back());
    list[index]->index = index;
    list.pop_back();
  }

  void AddCollider(Collider& c) {
    ColliderSlot& s = Append(colliders, &ColliderSlot::collider, c);
    RebuildShape(s, c.transform().lossyScale());
    // It joins the Bullet world at the next sync, where its object stands by then: a template is
    // built at its own place and moved after, and thousands of cells inserted at one point would
    // grow the broadphase tree into a list (each insert and each move then walks all of it).
    Bind(s, true);
    anyFresh = true;
  }

  void RemoveCollider(ColliderSlot& s) {
    if (s.body) {
      LeaveBody(s);
    } else {
      RemoveStandalone(s);
    }
    Erase(colliders, s);
  }

  void AddBody(Rigidbody& rb) {
    BodySlot& b = Append(bodies, &BodySlot::rigidbody, rb);
    RebuildBody(b);
    // Colliders of the object already registered become part of the body. A board's cells have
    // none: looked for without making a list, and a body (final) is no collider.
    for (const auto& owned : rb.gameObject().components()) {
      Component& component = *owned;
      if (typeid(component) == typeid(Rigidbody)) continue;
      if (auto* c = dynamic_cast<Collider*>(&component); c && c->world_ == &owner && c->slot_) Bind(*c->slot_);
    }
    anyFresh = true;
  }

  void RemoveBody(BodySlot& b) {
    DetachBody(b);
    const std::vector<ColliderSlot*> members = std::move(b.members);
    b.members.clear();
    b.children.clear();
    for (ColliderSlot* m : members) m->body = nullptr;
    Erase(bodies, b);
    // The colliders stay and stand alone now (or join another body on the object).
    for (ColliderSlot* m : members) Bind(*m);
  }

  // ---- colliders: shape and binding -------------------------------------------------------------

  // The Bullet shape must be out of the Bullet world when this runs.
  void RebuildShape(ColliderSlot& s, const Vec3& scale) {
    const Collider* c = Live(s.collider);
    if (!c) return;
    const ColliderShape geometry = c->Shape(scale);
    detail::BuiltShape built = detail::BuildShape(geometry, hulls);
    s.shape = std::move(built.shape);
    s.local = built.local;
    s.volume = geometry.Volume();
    s.builtVersion = c->shapeVersion();
    s.builtScale = scale;
    s.shapeStamp = Transform::ChangeCounter();
  }

  BodySlot* DesiredBody(const ColliderSlot& s) const {
    const Collider* c = Live(s.collider);
    if (!c || c->isTrigger()) return nullptr;
    // Rigidbody is final, so its type alone tells it (no cast, no list made).
    for (const auto& owned : c->gameObject().components()) {
      const Component& component = *owned;
      if (typeid(component) != typeid(Rigidbody)) continue;
      const auto& rb = static_cast<const Rigidbody&>(component);
      if (rb.world_ == &owner && rb.slot_) return rb.slot_;
    }
    return nullptr;
  }

  // Puts the collider where it belongs now: into its object's body, or standing alone (at once,
  // or at the next sync when `later`).
  void Bind(ColliderSlot& s, bool later = false) {
    BodySlot* want = DesiredBody(s);
    if (s.body) {
      if (s.body == want) return;
      LeaveBody(s);
    } else {
      RemoveStandalone(s);
    }
    if (want) {
      s.body = want;
      want->members.push_back(&s);
      RebuildBody(*want);
    } else {
      AddStandalone(s, later);
    }
  }

  void LeaveBody(ColliderSlot& s) {
    BodySlot& b = *s.body;
    std::erase(b.members, &s);
    s.body = nullptr;
    RebuildBody(b);
  }

  void AddStandalone(ColliderSlot& s, bool later) {
    const Collider* c = Live(s.collider);
    if (!c || !s.shape) return;
    if (!s.object) {
      s.object = std::make_unique<btCollisionObject>();
      s.object->setUserPointer(&s);
      s.object->setUserIndex(detail::kColliderSlot);
    }
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(kMaterialFriction);
    o.setRestitution(kBounciness);
    // As Bullet's own static bodies: asleep, so no step recomputes its bounds; it still blocks
    // bodies and answers rays. The mask keeps static colliders from pairing with each other.
    o.forceActivationState(ISLAND_SLEEPING);
    s.joinPending = true;
    if (!later) JoinPending(s);
  }

  // A standalone collider waiting to join goes into the Bullet world where its object stands now.
  void JoinPending(ColliderSlot& s) {
    if (!s.joinPending) return;
    s.joinPending = false;
    if (const Collider* c = Live(s.collider)) Insert(s, ObjectPose(*c) * s.local, Transform::ChangeCounter());
  }

  // Every collider waiting to join, each pose read once, inserted in spread order (see
  // SpreadOrder): a board of cells makes a balanced tree with no rebuild and no deep walks.
  void JoinAllPending() {
    joining.clear();
    joiningPoses.clear();
    joiningCentres.clear();
    for (auto& owned : colliders) {
      ColliderSlot& s = *owned;
      if (!s.joinPending) continue;
      s.joinPending = false;
      const Collider* c = Live(s.collider);
      if (!c) continue;
      joining.push_back(&s);
      joiningPoses.push_back(ObjectPose(*c) * s.local);
      joiningCentres.push_back(ToVec3(joiningPoses.back().getOrigin()));
    }
    if (joining.empty()) return;
    const std::uint64_t stamp = Transform::ChangeCounter();
    for (const std::size_t i : detail::SpreadOrder(joiningCentres)) Insert(*joining[i], joiningPoses[i], stamp);
  }

  void Insert(ColliderSlot& s, const btTransform& pose, std::uint64_t stamp) {
    s.object->setWorldTransform(pose);
    s.poseStamp = stamp;
    world.addCollisionObject(s.object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    s.objectInWorld = true;
  }

  void RemoveStandalone(ColliderSlot& s) {
    s.joinPending = false;
    if (!s.objectInWorld) return;
    world.removeCollisionObject(s.object.get());
    s.objectInWorld = false;
    // Bullet does not wake what rested on it. Only dynamic bodies rest: a board of kinematic cells
    // is not walked once per removed collider.
    if (dynamicInWorld == 0) return;
    for (auto& b : bodies)
      if (b->inWorld && !b->kinematic) b->rigid->activate(true);
  }

  // Only a collider whose transform (or an ancestor) changed since its last pose.
  void PoseStandalone(ColliderSlot& s) {
    const Collider* c = Live(s.collider);
    if (!s.objectInWorld || !c) return;
    if (c->transform().worldChangeStamp() <= s.poseStamp) return;
    s.object->setWorldTransform(ObjectPose(*c) * s.local);
    s.poseStamp = Transform::ChangeCounter();
    world.updateSingleAabb(s.object.get());
  }

  // Rebuilds the shape (and rebinds) when the geometry, the trigger flag or the scale changed.
  void RefreshShape(ColliderSlot& s) {
    const Collider* c = Live(s.collider);
    if (!c) return;
    if (c->shapeVersion() == s.builtVersion && c->transform().worldChangeStamp() <= s.shapeStamp) return;
    const Vec3 scale = c->transform().lossyScale();
    if (c->shapeVersion() == s.builtVersion && scale == s.builtScale) {
      s.shapeStamp = Transform::ChangeCounter();
      return;
    }
    if (s.body) {
      LeaveBody(s);
    } else {
      RemoveStandalone(s);
    }
    RebuildShape(s, scale);
    Bind(s);
  }

  // ---- bodies -----------------------------------------------------------------------------------

  void DetachBody(BodySlot& b) {
    if (!b.inWorld) return;
    world.removeRigidBody(b.rigid.get());
    b.inWorld = false;
    if (!b.kinematic) --dynamicInWorld;
  }

  // Rebuilds the compound, the mass properties and the configuration from the component, then
  // puts the body back at its transform's pose.
  void RebuildBody(BodySlot& b) {
    DetachBody(b);
    b.children.clear();
    Rigidbody* rb = Live(b.rigidbody);
    if (!rb) return;
    // A kinematic body without colliders touches nothing, so it gets no Bullet body until it has
    // one or turns dynamic (each cell of a board carries such a body for its end-of-level throw).
    const bool anyShape =
        std::any_of(b.members.begin(), b.members.end(), [](const ColliderSlot* m) { return m->shape != nullptr; });
    if (!anyShape && rb->isKinematic()) {
      RememberSettings(b, *rb);
      return;
    }

    auto compound = std::make_unique<btCompoundShape>();
    float totalVolume = 0;
    for (ColliderSlot* m : b.members) {
      if (!m->shape) continue;
      compound->addChildShape(m->local, m->shape.get());
      b.children.push_back(m);
      totalVolume += m->volume;
    }

    const float mass = rb->mass();
    btVector3 inertia(1, 1, 1);
    inertia *= mass * kShapelessInertiaPerMass;
    b.principal.setIdentity();
    if (!b.children.empty()) {
      // Share the mass by volume; the body turns about the centre of mass of its colliders.
      btAlignedObjectArray<btScalar> masses;
      const float count = static_cast<float>(b.children.size());
      for (const ColliderSlot* m : b.children)
        masses.push_back(totalVolume > 0 ? mass * m->volume / totalVolume : mass / count);
      compound->calculatePrincipalAxisTransform(&masses[0], b.principal, inertia);
      const btTransform toPrincipal = b.principal.inverse();
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
      compound->recalculateLocalAabb();
    }

    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&emptyShape) : compound.get();
    if (!b.rigid) {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
      b.rigid = std::make_unique<btRigidBody>(info);
      b.rigid->setUserPointer(&b);
      b.rigid->setUserIndex(detail::kBodySlot);
    } else {
      b.rigid->setCollisionShape(shape);
    }
    b.compound = std::move(compound);  // the old compound goes only now that nothing uses it

    btRigidBody& r = *b.rigid;
    const bool kinematic = rb->isKinematic();
    r.setMassProps(kinematic ? 0 : mass, kinematic ? btVector3(0, 0, 0) : inertia);
    int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r.setCollisionFlags(flags);
    r.setFlags(BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(rb->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    r.setDamping(BulletDamping(rb->drag()), BulletDamping(rb->angularDrag()));
    r.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    r.setFriction(kMaterialFriction);
    r.setRestitution(kBounciness);
    r.setDeactivationTime(0);
    r.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);

    const btTransform pose = ObjectPose(*rb) * b.principal;
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    r.updateInertiaTensor();
    const btVector3 zero(0, 0, 0);
    r.setLinearVelocity(kinematic ? zero : ToBt(rb->velocity_));
    r.setAngularVelocity(kinematic ? zero : ToBt(rb->angularVelocity_));
    r.setInterpolationLinearVelocity(r.getLinearVelocity());
    r.setInterpolationAngularVelocity(r.getAngularVelocity());
    r.clearForces();

    RememberSettings(b, *rb);

    // A dynamic body without colliders still falls.
    if (b.children.empty()) {
      world.addRigidBody(&r, btBroadphaseProxy::DefaultFilter, 0);
    } else if (kinematic) {
      world.addRigidBody(&r, btBroadphaseProxy::StaticFilter,
                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
      world.addRigidBody(&r, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    b.inWorld = true;
    if (!kinematic) ++dynamicInWorld;
  }

  // What the Bullet body was configured with, to tell a later change.
  static void RememberSettings(BodySlot& b, const Rigidbody& rb) {
    b.mass = rb.mass();
    b.drag = rb.drag();
    b.angularDrag = rb.angularDrag();
    b.kinematic = rb.isKinematic();
    b.gravity = rb.useGravity();
    // Only a dynamic body compares its transform with this (SyncBody); a board's kinematic cells
    // need not read their world pose when they join.
    if (b.kinematic) return;
    b.lastPosition = rb.transform().position();
    b.lastRotation = rb.transform().rotation();
  }

  void SyncBody(BodySlot& b) {
    Rigidbody* rb = Live(b.rigidbody);
    if (!rb) return;
    if (rb->mass() != b.mass || rb->drag() != b.drag || rb->angularDrag() != b.angularDrag ||
        rb->isKinematic() != b.kinematic || rb->useGravity() != b.gravity) {
      RebuildBody(b);
      return;
    }
    if (!b.inWorld) return;
    const Transform& t = rb->transform();
    btRigidBody& r = *b.rigid;
    if (b.kinematic) {
      // Bullet derives the kinematic velocity from the last pose to this one.
      r.setWorldTransform(ObjectPose(*rb) * b.principal);
      return;
    }
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    if (position == b.lastPosition && rotation == b.lastRotation) return;
    // Moved by code since the last write-back: the body jumps there.
    const btTransform pose = ToBt(position, rotation) * b.principal;
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    r.updateInertiaTensor();
    r.activate(true);
    b.lastPosition = position;
    b.lastRotation = rotation;
  }

  // Gathered forces and velocities set by code go in just before the step.
  void PushVelocities() {
    for (auto& owned : bodies) {
      BodySlot& b = *owned;
      Rigidbody* rb = Live(b.rigidbody);
      if (!rb) continue;
      if (!b.inWorld || b.kinematic) {
        rb->ClearPending();
        rb->velocitySet_ = false;
        continue;
      }
      btRigidBody& r = *b.rigid;
      r.updateInertiaTensor();
      const bool set = rb->velocitySet_;
      btVector3 v = set ? ToBt(rb->velocity_) : r.getLinearVelocity();
      btVector3 w = set ? ToBt(rb->angularVelocity_) : r.getAngularVelocity();
      const btVector3 dv = ToBt(rb->pendingImpulse_) / b.mass + ToBt(rb->pendingVelocityChange_);
      const btVector3 dw =
          r.getInvInertiaTensorWorld() * ToBt(rb->pendingAngularImpulse_) + ToBt(rb->pendingAngularVelocityChange_);
      rb->ClearPending();
      rb->velocitySet_ = false;
      if (!set && dv.isZero() && dw.isZero()) continue;
      r.setLinearVelocity(v + dv);
      r.setAngularVelocity(ClampLength(w + dw, rb->maxAngularVelocity()));
      r.activate(true);
    }
  }

  // Dynamic bodies hand their pose and velocities back; true if any did.
  bool WriteBack() {
    bool any = false;
    for (auto& owned : bodies) {
      BodySlot& b = *owned;
      Rigidbody* rb = Live(b.rigidbody);
      if (!rb || !b.inWorld || b.kinematic) continue;
      btRigidBody& r = *b.rigid;
      const btVector3 w = ClampLength(r.getAngularVelocity(), rb->maxAngularVelocity());
      r.setAngularVelocity(w);
      rb->velocity_ = ToVec3(r.getLinearVelocity());
      rb->angularVelocity_ = ToVec3(w);
      const btTransform pose = r.getWorldTransform() * b.principal.inverse();
      Transform& t = rb->transform();
      t.SetPosition(ToVec3(pose.getOrigin()));
      t.SetRotation(ToQuat(pose.getRotation()));
      b.lastPosition = t.position();
      b.lastRotation = t.rotation();
      any = true;
    }
    return any;
  }

  // ---- syncing ----------------------------------------------------------------------------------

  void SyncAll() {
    for (std::size_t i = 0; i < colliders.size(); ++i) RefreshShape(*colliders[i]);
    for (std::size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
    JoinAllPending();
    for (auto& s : colliders) PoseStandalone(*s);
    anyFresh = false;
  }

  // Only what joined since the last step, for a query that comes before that step.
  void SyncFresh() {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      ColliderSlot& s = *colliders[i];
      if (s.addedAtStep != stepCount) continue;
      RefreshShape(s);
      if (s.body) {
        SyncBody(*s.body);
        if (s.body->inWorld) world.updateSingleAabb(s.body->rigid.get());
      }
    }
    JoinAllPending();  // only colliders added since the last step wait to join
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      ColliderSlot& s = *colliders[i];
      if (s.addedAtStep != stepCount || s.body || !s.objectInWorld) continue;
      PoseStandalone(s);
      world.updateSingleAabb(s.object.get());
    }
    for (auto& b : bodies) {
      if (b->addedAtStep != stepCount) continue;
      SyncBody(*b);
      if (b->inWorld) world.updateSingleAabb(b->rigid.get());
    }
  }

  void Step() {
    SyncAll();
    PushVelocities();
    world.stepSimulation(kStepSeconds, 1, kStepSeconds);
    ++stepCount;
    // Colliders under a dynamic body follow it now, not one step late.
    if (WriteBack())
      for (auto& s : colliders) PoseStandalone(*s);
  }

  // ---- queries ----------------------------------------------------------------------------------

  bool Prepare(const Ray& ray, float maxDistance, PreparedRay& out) {
    if (!detail::IsFinite(ray.origin) || !detail::IsFinite(ray.direction) || !(maxDistance > 0)) return false;
    const float directionLength = glm::length(ray.direction);
    if (!(directionLength > 0) || !std::isfinite(directionLength)) return false;
    if (anyFresh) SyncFresh();
    if (world.getNumCollisionObjects() == 0) return false;
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
      farthest = std::max(farthest, glm::length(p - ray.origin));
    }
    out.origin = ray.origin;
    out.direction = ray.direction / directionLength;
    out.length = std::min(maxDistance, farthest + 1.0f);
    return true;
  }

  RaycastHit MakeHit(const ColliderSlot& s, const PreparedRay& ray, btScalar fraction, const btVector3& normal) const {
    RaycastHit hit;
    hit.collider = s.collider;
    if (Collider* c = Live(s.collider)) hit.gameObject = c->gameObject().ref();
    if (s.body) hit.rigidbody = s.body->rigidbody;
    hit.distance = fraction * ray.length;
    hit.point = ray.origin + ray.direction * hit.distance;
    const Vec3 n = ToVec3(normal);
    const float nl = glm::length(n);
    hit.normal = nl > 0 ? n / nl : n;
    return hit;
  }

  // Bullet's pools hold 4096 contact manifolds and algorithms by default, 4 MB made and touched
  // at start-up; the game's few moving bodies touch a handful, and Bullet allocates past a full pool.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape emptyShape;
  detail::HullCache hulls;  // before the slots, which share its shapes
  detail::SubtreePairFilter pairFilter;
  Vec3 gravity{kGravityX, kGravityY, kGravityZ};
  std::vector<std::unique_ptr<ColliderSlot>> colliders;
  std::vector<std::unique_ptr<BodySlot>> bodies;
  std::uint64_t stepCount = 0;
  bool anyFresh = false;
  // JoinAllPending's lists, kept for their storage.
  std::vector<ColliderSlot*> joining;
  std::vector<btTransform> joiningPoses;
  std::vector<Vec3> joiningCentres;
  std::size_t dynamicInWorld = 0;  // bodies in the Bullet world that are not kinematic
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { impl_->Step(); }

void PhysicsWorld::SyncTransforms() {
  impl_->SyncAll();
  impl_->world.updateAabbs();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  PreparedRay r;
  if (!impl_->Prepare(ray, maxDistance, r)) return std::nullopt;
  const btVector3 from = ToBt(r.origin);
  const btVector3 to = ToBt(r.origin + r.direction * r.length);
  detail::ClosestLayerRayCallback callback(from, to, layerMask);
  impl_->world.rayTest(from, to, callback);
  if (!callback.hasHit() || !callback.hitSlot) return std::nullopt;
  return impl_->MakeHit(*callback.hitSlot, r, callback.m_closestHitFraction, callback.m_hitNormalWorld);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  PreparedRay r;
  if (!impl_->Prepare(ray, maxDistance, r)) return {};
  const btVector3 from = ToBt(r.origin);
  const btVector3 to = ToBt(r.origin + r.direction * r.length);
  detail::AllLayerRayCallback callback(layerMask);
  impl_->world.rayTest(from, to, callback);
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  std::vector<RaycastHit> out;
  out.reserve(callback.hits.size());
  for (const auto& h : callback.hits) out.push_back(impl_->MakeHit(*h.slot, r, h.fraction, h.normal));
  return out;
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
  detail::RequireFinite(g, "gravity");
  impl_->gravity = g;
  impl_->world.setGravity(ToBt(g));
  for (auto& b : impl_->bodies)
    if (b->rigid && b->gravity) b->rigid->setGravity(ToBt(g));
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::uint64_t PhysicsWorld::stepCount() const { return impl_->stepCount; }

void PhysicsWorld::AddCollider(Collider& c) {
  if (!c.world_) impl_->AddCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.world_ != this || !c.slot_) return;
  ColliderSlot& s = *c.slot_;
  c.world_ = nullptr;
  c.slot_ = nullptr;
  impl_->RemoveCollider(s);
}

void PhysicsWorld::AddBody(Rigidbody& b) {
  if (!b.world_) impl_->AddBody(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
  if (b.world_ != this || !b.slot_) return;
  BodySlot& s = *b.slot_;
  b.world_ = nullptr;
  b.slot_ = nullptr;
  impl_->RemoveBody(s);
}

}  // namespace engine::physics
