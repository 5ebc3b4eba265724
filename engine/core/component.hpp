// Component: the base of every behaviour attached to a game object, with the engine's life hooks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ref.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;
class EnabledList;
struct Services;

/// Hooks run in this order of life: Awake (at creation), OnEnable (each time it becomes active),
/// Start (once, before the first FixedUpdate/Update), then Update / FixedUpdate / LateUpdate while
/// active and enabled, OnDisable (each time it stops being active), OnDestroy (once, last).
/// An exception escaping a hook is caught by the scene, logged, and stops that hook only.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const;
  Transform& transform() const;
  Scene& scene() const;
  const Services& services() const;

  /// The behaviour's own switch; disabling stops its hooks but not its routines.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Counts how often the owner stopped being active in the hierarchy; routines started before
  /// a deactivation must not resume after it.
  unsigned deactivationCount() const { return deactivations_; }
  bool destroyed() const { return owner_ == nullptr; }

  /// Demangled type name, for log lines.
  std::string TypeName() const;

  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the scene this behaviour has nothing to run in that phase, so it
  // leaves the phase's list after the first call and costs nothing per frame from then on.
  virtual void Update() { unusedPhases_ |= kUpdatePhase; }
  virtual void FixedUpdate() { unusedPhases_ |= kFixedPhase; }
  virtual void LateUpdate() { unusedPhases_ |= kLatePhase; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The scene is about to go (another one loads, or the run ends) while every object of it is
  /// still whole, inactive ones included: the last moment to finish what must be saved.
  virtual void OnSceneEnd() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  friend class EnabledList;

  enum : unsigned { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };

  // The phases a type T has no code for, read from the type itself: when T's hook is still the
  // base's, the behaviour never joins that phase's list. An override the base cannot see (a
  // non-public one) counts as code; it still leaves the list after its first call.
  template <class T>
  static constexpr unsigned PhasesWithoutCode() {
    using Hook = void (Component::*)();
    unsigned out = 0;
    if constexpr (requires { &T::FixedUpdate; })
      if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Hook>) out |= kFixedPhase;
    if constexpr (requires { &T::Update; })
      if constexpr (std::is_same_v<decltype(&T::Update), Hook>) out |= kUpdatePhase;
    if constexpr (requires { &T::LateUpdate; })
      if constexpr (std::is_same_v<decltype(&T::LateUpdate), Hook>) out |= kLatePhase;
    return out;
  }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableApplied_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyApplied_ = false;
  unsigned deactivations_ = 0;
  unsigned unusedPhases_ = 0;
  // Where the scene's per-phase lists hold this behaviour (fixed, update, late); -1 when absent.
  int phaseSlots_[3] = {-1, -1, -1};
  // Where an EnabledList holds this component, if one does.
  const EnabledList* enabledList_ = nullptr;
  std::size_t enabledSlot_ = 0;
};

}  // namespace engine
