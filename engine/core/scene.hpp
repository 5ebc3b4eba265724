// Scene: owns every game object, runs the life hooks, defers destruction and loads scenes by index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/change_stamp.hpp"
#include "engine/core/enabled_list.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/services.hpp"

namespace engine {

/// Builds a fresh object tree in the scene and returns its root (not yet awake).
using Template = std::function<GameObject&(Scene&)>;
/// Builds the objects of a scene.
using SceneBuilder = std::function<void(Scene&)>;

/// There is one Scene per running game; "loading scene N" replaces its objects, keeping the
/// ones marked to survive loads. Objects are created and destroyed only through it.
class Scene {
 public:
  explicit Scene(const Services& services);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const Services& services() const { return services_; }

  // Creation. Inside a build (a template, a scene builder) awake/enable hooks wait until the
  // whole tree exists, so a component's Awake can look at its children.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Builds the template and places the root: under `parent` with the template's own local
  /// values, or at the root.
  GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
  /// Builds the template at a world position and rotation (under `parent` if given).
  GameObject& Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
  /// Builds the template at a world position, keeping the template's own rotation. Its
  /// colliders join the physics world already there, not at the origin first.
  GameObject& Instantiate(const Template& t, const Vec3& position);

  /// Deferred: the object and its descendants go at the end of the frame (FlushDestroys).
  void Destroy(GameObject& obj);
  void Destroy(const Ref<GameObject>& obj);
  /// Deferred removal of one component.
  void Destroy(Component& c);
  void DestroyImmediate(GameObject& obj);
  /// Marks a root object (re-rooting it if needed) to survive scene loads, children included.
  void DontDestroyOnLoad(GameObject& obj);

  // Lookups: active objects only, in hierarchy order (roots in order, depth first).
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  /// Every object of the scene in hierarchy order, inactive ones included.
  std::vector<GameObject*> AllObjects() const;
  /// The list that components of one kind keep of themselves while active and enabled.
  template <class T>
  EnabledList& EnabledOf() {
    return enabledLists_[std::type_index(typeid(T))];
  }
  template <class T>
  const EnabledList& EnabledOf() const {
    static const EnabledList kNone;
    const auto it = enabledLists_.find(std::type_index(typeid(T)));
    return it == enabledLists_.end() ? kNone : it->second;
  }
  /// Changes whenever an object joins, leaves or moves among its siblings (not when it moves in
  /// space); never repeats within the process, across scenes. Lets hierarchy-ordered caches
  /// see that they are stale.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  const PoolVector<Transform*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Scene loading by index. A load request takes effect at ApplyPendingLoad (next frame).
  void RegisterScene(int index, SceneBuilder builder);
  void LoadScene(int index);
  bool hasPendingLoad() const { return pendingLoad_ >= 0; }
  int activeSceneIndex() const { return activeIndex_; }
  /// Returns true when a load happened. OnSceneEnd runs on the old scene's components first.
  bool ApplyPendingLoad();
  /// Runs OnSceneEnd on every component of every object, active or not (the run ends, or a
  /// load replaces the scene).
  void EndScene();
  /// Counts completed loads; lets services drop per-load state.
  int loadCount() const { return loadCount_; }

  // Frame phases, called by the frame loop in this order.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

  /// Behaviours that still take part in each phase (a behaviour leaves a phase it has no code
  /// for after its first call there); for benchmarks and tests.
  std::size_t phaseListSize(int phase) const { return phases_.at(static_cast<std::size_t>(phase)).size(); }

  // Used by GameObject / Transform.
  void OnComponentAttached(GameObject& obj, Component& c);
  void SetParent(Transform& child, Transform* newParent, bool keepWorld);
  void SetSiblingIndex(Transform& t, int index);
  void SetActive(GameObject& obj, bool active);

  /// Runs a hook, logging (never propagating) whatever it throws.
  template <class F>
  static void Guard(const char* what, const Component& c, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogHookError(what, c, e.what());
    } catch (...) {
      LogHookError(what, c, nullptr);
    }
  }

 private:
  struct BuildBatch {
    std::vector<Component*> awake;
  };
  // While any hold is up (a build, a phase, a start pass, a subtree walk), destroyed objects and
  // removed components are kept, not freed: the lists those passes walk hold plain pointers.
  // When the last hold ends, the start queue drops what was destroyed and the kept ones go.
  class Hold {
   public:
    explicit Hold(Scene& s) : s_(s) { ++s_.holds_; }
    ~Hold() { s_.EndHold(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Scene& s_;
  };
  void EndHold();
  /// Drops queued starts of destroyed or removed components; runs before any of them is freed.
  void DropGoneStarts();

  void BeginBuild();
  void EndBuild();
  /// Builds the template, places its root with `place`, then wakes the tree (also on an error).
  GameObject& Build(const Template& t, const std::function<void(GameObject&)>& place);
  template <class F>
  void WalkSubtree(GameObject& top, bool skipInactive, const F& visit);
  void ActivateSubtree(GameObject& obj);    // awake + enable where active
  void DeactivateSubtree(GameObject& obj);  // disable where it was enabled
  void Wake(Component& c);
  void EnableIfActive(Component& c);
  void DisableIfEnabled(Component& c);
  void DestroyNow(GameObject& obj);
  /// activeInHierarchy, remembered for the last object asked until anything that may change it
  /// happens: the components of one object wake one after another.
  bool ActiveInHierarchyNow(const GameObject& obj);
  // What is drawn follows activity and the hierarchy: each change of them is a change of the picture.
  void ActivityChanged() {
    ++activityVersion_;
    ChangeStamp::Bump();
  }
  void CollectSubtree(GameObject& obj, std::vector<GameObject*>& out) const;
  void Detach(Transform& t);
  void AttachTo(Transform& t, Transform* parent);
  template <class F>
  void WalkActive(const F& f) const;
  static void LogHookError(const char* what, const Component& c, const char* message);

  // Each frame phase runs over its own list in creation order: no walk of the scene, no
  // per-call allocation. Entries of destroyed behaviours turn null at once and are compacted
  // when no phase runs, so a list never shifts under a running phase.
  void RunPhase(int phase, void (Component::*hook)(), const char* what);
  void JoinPhases(Component& c);
  void LeavePhase(Component& c, int phase);
  void LeavePhases(Component& c);
  void CompactPhases();
  /// Frees destroyed objects, unless a phase is running (then at its end).
  void ReleaseDestroyed();

  const Services services_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  PoolVector<Transform*> roots_;
  void HierarchyChanged() {
    hierarchyVersion_ = ++hierarchyCounter_;
    ActivityChanged();
  }

  inline static std::uint64_t hierarchyCounter_ = 0;
  std::uint64_t hierarchyVersion_ = ++hierarchyCounter_;
  std::unordered_map<std::type_index, EnabledList> enabledLists_;
  std::array<std::vector<Component*>, 3> phases_;  // fixed, update, late; creation order
  bool phasesDirty_ = false;
  int phaseDepth_ = 0;
  int holds_ = 0;
  std::vector<std::shared_ptr<GameObject>> graveyard_;   // destroyed while a hold is up
  std::vector<std::shared_ptr<Component>> removedKept_;  // removed while a hold is up
  // Plain pointers: nothing is freed while one of these could be among them (see Hold).
  std::vector<Component*> pendingStart_;
  std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
  std::vector<std::weak_ptr<Component>> pendingComponentDestroy_;
  std::vector<BuildBatch> builds_;
  std::vector<Component*> spareAwake_;  // always empty; kept for its capacity
  std::vector<Transform*> walk_;        // the pending nodes of a subtree walk; nested walks stack on top
  std::uint64_t activityVersion_ = 0;
  const GameObject* activeAsked_ = nullptr;
  std::uint64_t activeAskedVersion_ = 0;
  bool activeAnswer_ = false;
  std::map<int, SceneBuilder> builders_;
  int pendingLoad_ = -1;
  int activeIndex_ = -1;
  int loadCount_ = 0;
  bool behavioursDirty_ = false;
};

template <class F>
void Scene::WalkActive(const F& f) const {
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& go = t->gameObject();
    if (!go.activeSelf() || go.destroyed_) continue;
    if (f(go)) return;
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
}

template <class T>
T* Scene::FindObjectOfType() const {
  T* found = nullptr;
  WalkActive([&](GameObject& go) {
    for (const auto& c : go.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
        found = t;
        return true;
      }
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> out;
  WalkActive([&](GameObject& go) {
    for (const auto& c : go.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return false;
  });
  return out;
}

}  // namespace engine
