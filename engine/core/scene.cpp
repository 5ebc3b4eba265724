#include "engine/core/scene.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"

namespace engine {

namespace {
// A hint only. The destroy hooks of a whole scene (at a load) wait on memory, not on work: each
// object and component is first touched there. Asking a few objects ahead overlaps those waits.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#endif
}
}  // namespace

Scene::Scene(const Services& services) : services_(services) {}

Scene::~Scene() {
  // Shut down the way a load does: every hook sees a consistent scene while it runs.
  const auto roots = roots_;
  {
    const Hold hold(*this);  // a hook that destroys at once must not free a root still to come
    for (Transform* r : roots) DestroyNow(r->gameObject());
  }
  roots_.clear();
  objects_.clear();
}

void Scene::LogHookError(const char* what, const Component& c, const char* message) {
  if (!message) {
    LogError(c.TypeName() + "." + what + ": unknown exception");
    return;
  }
  const std::string where = c.destroyed() ? std::string("(destroyed)") : c.gameObject().name();
  LogError(c.TypeName() + "." + what + " on '" + where + "': " + message);
}

// ---- creation ----------------------------------------------------------------------------------

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto obj = std::allocate_shared<GameObject>(PoolAllocator<GameObject>{}, *this, std::move(name));
  GameObject& ref = *obj;
  objects_.push_back(std::move(obj));
  // A new object has no components or children yet: joining its parent wakes or stops nothing.
  AttachTo(ref.transform_, parent);
  return ref;
}

void Scene::BeginBuild() {
  // The list of the last finished build is reused: a board makes hundreds of small templates,
  // and each would otherwise grow a list of its own from nothing.
  ++holds_;  // until the matching EndBuild: the batch holds plain pointers
  builds_.emplace_back().awake.swap(spareAwake_);
}

void Scene::EndBuild() {
  BuildBatch batch = std::move(builds_.back());
  builds_.pop_back();
  if (!builds_.empty()) {
    // A template built inside another build wakes with the outer tree.
    auto& outer = builds_.back().awake;
    outer.insert(outer.end(), batch.awake.begin(), batch.awake.end());
    EndHold();
    return;
  }
  for (Component* c : batch.awake) {
    if (!c->owner_ || !ActiveInHierarchyNow(*c->owner_)) continue;
    Wake(*c);
    EnableIfActive(*c);
    if (!c->started_) pendingStart_.push_back(c);
  }
  batch.awake.clear();
  if (batch.awake.capacity() > spareAwake_.capacity()) spareAwake_.swap(batch.awake);
  EndHold();
}

void Scene::EndHold() {
  if (--holds_ > 0 || (graveyard_.empty() && removedKept_.empty())) return;
  DropGoneStarts();
  // Freed at the end of this scope, after the lists have let go of them.
  const auto objects = std::move(graveyard_);
  const auto components = std::move(removedKept_);
  graveyard_.clear();
  removedKept_.clear();
}

void Scene::DropGoneStarts() {
  // A component with an owner has a live owner: an object clears its components' owner when it goes.
  std::erase_if(pendingStart_,
                [](const Component* c) { return c->destroyApplied_ || !c->owner_ || c->owner_->destroyed_; });
}

GameObject& Scene::Instantiate(const Template& t, Transform* parent) {
  return Build(t, [&](GameObject& root) {
    if (parent) SetParent(root.transform_, parent, false);
  });
}

GameObject& Scene::Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent) {
  return Build(t, [&](GameObject& root) {
    if (parent) SetParent(root.transform_, parent, false);
    root.transform_.SetPosition(position);
    root.transform_.SetRotation(rotation);
  });
}

GameObject& Scene::Instantiate(const Template& t, const Vec3& position) {
  return Build(t, [&](GameObject& root) { root.transform_.SetPosition(position); });
}

GameObject& Scene::Build(const Template& t, const std::function<void(GameObject&)>& place) {
  BeginBuild();
  GameObject* root = nullptr;
  try {
    root = &t(*this);
    place(*root);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  return *root;
}

void Scene::OnComponentAttached(GameObject& obj, Component& c) {
  ChangeStamp::Bump();  // a renderer added is drawn from the next frame
  JoinPhases(c);
  if (!builds_.empty()) {
    builds_.back().awake.push_back(&c);
    return;
  }
  if (!obj.activeInHierarchy()) return;
  const Hold hold(*this);
  Wake(c);
  EnableIfActive(c);
  pendingStart_.push_back(&c);
}

void Scene::Wake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  Guard("Awake", c, [&c] { c.Awake(); });
}

bool Scene::ActiveInHierarchyNow(const GameObject& obj) {
  if (&obj != activeAsked_ || activityVersion_ != activeAskedVersion_) {
    activeAsked_ = &obj;
    activeAskedVersion_ = activityVersion_;
    activeAnswer_ = obj.activeInHierarchy();
  }
  return activeAnswer_;
}

void Scene::EnableIfActive(Component& c) {
  if (!c.awoken_ || !c.enabled_ || c.enableApplied_ || c.destroyApplied_) return;
  if (!c.owner_ || !ActiveInHierarchyNow(*c.owner_)) return;
  c.enableApplied_ = true;
  Guard("OnEnable", c, [&c] { c.OnEnable(); });
}

void Scene::DisableIfEnabled(Component& c) {
  if (!c.enableApplied_) return;
  c.enableApplied_ = false;
  Guard("OnDisable", c, [&c] { c.OnDisable(); });
}

// ---- activation and hierarchy --------------------------------------------------------------------

void Scene::SetActive(GameObject& obj, bool active) {
  if (obj.activeSelf_ == active) return;
  // Active in the hierarchy is "not destroyed, every ancestor on, and itself on": one walk up.
  bool above = !obj.destroyed_;
  for (const Transform* t = obj.transform_.parent_; above && t; t = t->parent_) above = t->gameObject().activeSelf_;
  const bool was = above && obj.activeSelf_;
  obj.activeSelf_ = active;
  ActivityChanged();
  const bool now = above && active;
  if (was && !now) DeactivateSubtree(obj);
  if (!was && now) ActivateSubtree(obj);
}

// Depth first over an explicit stack. A node's children are taken after its visit (the hooks may add
// or move some) and each is looked at when its turn comes, as a recursion over copies of the child
// lists would, without a copy per node. skipInactive passes over the subtree of a descendant
// switched off on its own.
template <class F>
void Scene::WalkSubtree(GameObject& top, bool skipInactive, const F& visit) {
  const std::size_t base = walk_.size();
  walk_.push_back(&top.transform_);
  while (walk_.size() > base) {
    GameObject& obj = walk_.back()->gameObject();
    walk_.pop_back();
    if (skipInactive && &obj != &top && !obj.activeSelf_) continue;
    visit(obj);
    const auto& children = obj.transform_.children_;
    walk_.insert(walk_.end(), children.rbegin(), children.rend());
  }
}

void Scene::DeactivateSubtree(GameObject& top) {
  const Hold hold(*this);
  WalkSubtree(top, true, [this](GameObject& obj) {
    // By index: a disable hook may add components; the list only grows while hooks run.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
      Component& c = *obj.components_[i];
      ++c.deactivations_;
      DisableIfEnabled(c);
    }
  });
}

void Scene::ActivateSubtree(GameObject& top) {
  const Hold hold(*this);
  WalkSubtree(top, true, [this](GameObject& obj) {
    if (obj.destroyed_) return;  // by a hook of an earlier node
    // By index, each taken before its hooks: they may add components, which moves the list.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
      Component* c = obj.components_[i].get();
      if (!builds_.empty()) {
        builds_.back().awake.push_back(c);
        continue;
      }
      Wake(*c);
      EnableIfActive(*c);
      if (!c->started_) pendingStart_.push_back(c);
    }
  });
}

void Scene::Detach(Transform& t) {
  auto& list = t.parent_ ? t.parent_->children_ : roots_;
  std::erase(list, &t);
  t.parent_ = nullptr;
  t.Touch();
  HierarchyChanged();
}

void Scene::AttachTo(Transform& t, Transform* parent) {
  t.parent_ = parent;
  t.Touch();
  HierarchyChanged();
  auto& list = parent ? parent->children_ : roots_;
  // Room for a few at the first child: each regrowth of a small list is an allocation.
  if (list.empty()) list.reserve(4);
  list.push_back(&t);
}

void Scene::SetParent(Transform& child, Transform* newParent, bool keepWorld) {
  if (newParent == child.parent_) {
    // Same parent: the engine still moves it to the end.
    auto& list = newParent ? newParent->children_ : roots_;
    std::erase(list, &child);
    list.push_back(&child);
    HierarchyChanged();
    return;
  }
  if (newParent && newParent->IsChildOf(child))
    throw std::invalid_argument("cannot parent '" + child.gameObject().name() + "' under its own descendant");
  // The world pose only matters when it is kept; working it out walks every ancestor.
  const Vec3 worldPos = keepWorld ? child.position() : Vec3{};
  const Quat worldRot = keepWorld ? child.rotation() : Quat{};
  const Vec3 worldScale = keepWorld ? child.lossyScale() : Vec3{};
  const bool was = child.gameObject().activeInHierarchy();

  Detach(child);
  AttachTo(child, newParent);
  if (newParent) child.gameObject().surviveLoads_ = false;

  if (keepWorld) {
    if (newParent) {
      child.localPosition_ = newParent->InverseTransformPoint(worldPos);
      child.localRotation_ = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
      const Vec3 ps = newParent->lossyScale();
      auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
      child.localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      child.localPosition_ = worldPos;
      child.localRotation_ = worldRot;
      child.localScale_ = worldScale;
    }
    child.Touch();
  }
  const bool now = child.gameObject().activeInHierarchy();
  if (was && !now) DeactivateSubtree(child.gameObject());
  if (!was && now) ActivateSubtree(child.gameObject());
}

void Scene::SetSiblingIndex(Transform& t, int index) {
  auto& list = t.parent_ ? t.parent_->children_ : roots_;
  std::erase(list, &t);
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, &t);
  HierarchyChanged();
}

void Scene::DontDestroyOnLoad(GameObject& obj) {
  if (obj.transform_.parent_) SetParent(obj.transform_, nullptr, true);
  obj.surviveLoads_ = true;
}

// ---- destruction ---------------------------------------------------------------------------------

void Scene::Destroy(GameObject& obj) {
  if (obj.pendingDestroy_ || obj.destroyed_) return;
  obj.pendingDestroy_ = true;
  pendingDestroy_.push_back(obj.weak_from_this());
}

void Scene::Destroy(const Ref<GameObject>& obj) {
  if (GameObject* g = obj.Get()) Destroy(*g);
}

void Scene::Destroy(Component& c) {
  if (c.destroyApplied_) return;
  pendingComponentDestroy_.push_back(c.weak_from_this());
}

void Scene::DestroyImmediate(GameObject& obj) {
  DestroyNow(obj);
  ReleaseDestroyed();
}

void Scene::ReleaseDestroyed() {
  auto gone = [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; };
  if (holds_ > 0) {
    // A running pass may point at them (the running behaviour itself, say): keep them until it ends.
    for (auto& o : objects_)
      if (o->destroyed_) graveyard_.push_back(o);
    std::erase_if(objects_, gone);
    return;
  }
  DropGoneStarts();
  std::erase_if(objects_, gone);
}

void Scene::CollectSubtree(GameObject& obj, std::vector<GameObject*>& out) const {
  out.push_back(&obj);
  for (Transform* c : obj.transform_.children_) CollectSubtree(c->gameObject(), out);
}

void Scene::DestroyNow(GameObject& obj) {
  if (obj.destroyed_) return;
  const Hold hold(*this);  // a hook that destroys at once must not free the subtree under this walk
  // The subtree in hierarchy order, each marked as it is reached: lookups skip them from here on.
  std::vector<GameObject*> subtree;
  WalkSubtree(obj, false, [&subtree](GameObject& g) {
    g.destroyed_ = true;
    subtree.push_back(&g);
    for (const Transform* c : g.transform_.children()) Prefetch(c);  // visited soon after
  });
  ActivityChanged();
  const std::size_t n = subtree.size();
  for (std::size_t k = 0; k < n; ++k) {
    // Ahead, in the order each is needed: an object's list, the list's items, its components.
    if (k + 8 < n) Prefetch(&subtree[k + 8]->components_);
    if (k + 4 < n) Prefetch(subtree[k + 4]->components_.data());
    if (k + 2 < n)
      for (const auto& c : subtree[k + 2]->components_) Prefetch(c.get());
    GameObject* g = subtree[k];
    // By index, never a copy: a hook may add a component (it goes too), and none leaves the list
    // before the object is freed, so each one stays alive while its hooks run.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      DisableIfEnabled(*c);
      if (!c->destroyApplied_) {
        c->destroyApplied_ = true;
        LeavePhases(*c);
        if (c->awoken_) Guard("OnDestroy", *c, [c] { c->OnDestroy(); });
      }
    }
  }
  Detach(obj.transform_);
  behavioursDirty_ = true;
}

void Scene::FlushDestroys() {
  bool any = false;
  for (int guard = 0; guard < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++guard) {
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    std::vector<std::shared_ptr<Component>> removed;
    for (auto& w : comps) {
      auto c = w.lock();
      if (!c || c->destroyApplied_ || !c->owner_) continue;
      DisableIfEnabled(*c);
      c->destroyApplied_ = true;
      LeavePhases(*c);
      if (c->awoken_) Guard("OnDestroy", *c, [&c] { c->OnDestroy(); });
      GameObject* owner = c->owner_;
      c->owner_ = nullptr;
      std::erase(owner->components_, c);
      removed.push_back(std::move(c));
      behavioursDirty_ = true;
      ChangeStamp::Bump();
    }
    if (holds_ > 0) {
      removedKept_.insert(removedKept_.end(), removed.begin(), removed.end());
    } else if (!removed.empty()) {
      DropGoneStarts();
    }
    removed.clear();
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& w : objs)
      if (auto g = w.lock()) {
        DestroyNow(*g);
        any = true;
      }
  }
  if (any) ReleaseDestroyed();
  CompactPhases();
  if (behavioursDirty_) {
    DropGoneStarts();
    behavioursDirty_ = false;
  }
}

// ---- frame phases --------------------------------------------------------------------------------

void Scene::RunPendingStarts() {
  const Hold hold(*this);
  // Objects made inside a Start get theirs in the same pass, before any update sees them.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : list) {
      if (c->started_ || c->destroyApplied_) continue;
      // Re-queued when it becomes active.
      if (!c->awoken_ || !c->enabled_ || !c->owner_ || !ActiveInHierarchyNow(*c->owner_)) continue;
      c->started_ = true;
      Guard("Start", *c, [c] { c->Start(); });
    }
  }
}

void Scene::JoinPhases(Component& c) {
  for (int phase = 0; phase < 3; ++phase) {
    if (c.unusedPhases_ & (1u << phase)) continue;
    auto& list = phases_[static_cast<std::size_t>(phase)];
    c.phaseSlots_[phase] = static_cast<int>(list.size());
    list.push_back(&c);
  }
}

void Scene::LeavePhase(Component& c, int phase) {
  int& slot = c.phaseSlots_[phase];
  if (slot < 0) return;
  phases_[static_cast<std::size_t>(phase)][static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  phasesDirty_ = true;
}

void Scene::LeavePhases(Component& c) {
  for (int phase = 0; phase < 3; ++phase) LeavePhase(c, phase);
}

void Scene::CompactPhases() {
  if (!phasesDirty_ || phaseDepth_ > 0) return;
  for (int phase = 0; phase < 3; ++phase) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    std::size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->phaseSlots_[phase] = static_cast<int>(out);
      list[out++] = c;
    }
    list.resize(out);
  }
  phasesDirty_ = false;
}

void Scene::RunPhase(int phase, void (Component::*hook)(), const char* what) {
  const unsigned bit = 1u << phase;
  auto& list = phases_[static_cast<std::size_t>(phase)];
  ++phaseDepth_;
  const Hold hold(*this);
  // Behaviours added during the phase wait for the next one, as they wait for their Start.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    // enableApplied_: enabled and active in the hierarchy, kept by the life hooks themselves.
    if (!c || !c->started_ || !c->enableApplied_) continue;
    Guard(what, *c, [c, hook] { (c->*hook)(); });
    // A behaviour destroyed inside its own hook has left every list already.
    if (list[i] == c && (c->unusedPhases_ & bit)) LeavePhase(*c, phase);
  }
  --phaseDepth_;
}

void Scene::RunFixedUpdate() { RunPhase(0, &Component::FixedUpdate, "FixedUpdate"); }
void Scene::RunUpdate() { RunPhase(1, &Component::Update, "Update"); }
void Scene::RunLateUpdate() { RunPhase(2, &Component::LateUpdate, "LateUpdate"); }

// ---- lookups -------------------------------------------------------------------------------------

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  WalkActive([&](GameObject& go) {
    if (*go.tag_ != tag) return false;
    found = &go;
    return true;
  });
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  WalkActive([&](GameObject& go) {
    if (*go.tag_ == tag) out.push_back(&go);
    return false;
  });
  return out;
}

GameObject* Scene::Find(std::string_view name) const {
  GameObject* found = nullptr;
  WalkActive([&](GameObject& go) {
    if (go.name_ != name) return false;
    found = &go;
    return true;
  });
  return found;
}

std::vector<GameObject*> Scene::AllObjects() const {
  std::vector<GameObject*> out;
  for (Transform* r : roots_) CollectSubtree(r->gameObject(), out);
  return out;
}

// ---- scene loading -------------------------------------------------------------------------------

void Scene::RegisterScene(int index, SceneBuilder builder) { builders_[index] = std::move(builder); }

void Scene::LoadScene(int index) {
  if (!builders_.contains(index)) throw std::out_of_range("no scene with index " + std::to_string(index));
  pendingLoad_ = index;
}

void Scene::EndScene() {
  const Hold hold(*this);
  // A snapshot: a hook may create or destroy objects.
  std::vector<std::shared_ptr<Component>> all;
  for (const auto& go : objects_)
    if (go && !go->destroyed_)
      for (const auto& c : go->components())
        if (c && !c->destroyed()) all.push_back(c);
  for (const auto& c : all)
    if (!c->destroyed()) Guard("OnSceneEnd", *c, [&c] { c->OnSceneEnd(); });
}

bool Scene::ApplyPendingLoad() {
  if (pendingLoad_ < 0) return false;
  const int index = pendingLoad_;
  pendingLoad_ = -1;
  EndScene();
  const auto roots = roots_;
  {
    const Hold hold(*this);  // a hook that destroys at once must not free a root still to come
    for (Transform* r : roots)
      if (!r->gameObject().surviveLoads_) DestroyNow(r->gameObject());
  }
  ReleaseDestroyed();
  pendingDestroy_.clear();
  CompactPhases();

  activeIndex_ = index;
  ++loadCount_;
  ChangeStamp::Bump();
  BeginBuild();
  try {
    builders_.at(index)(*this);
  } catch (const std::exception& e) {
    LogError("building scene " + std::to_string(index) + " failed: " + e.what());
  }
  EndBuild();
  return true;
}

}  // namespace engine
