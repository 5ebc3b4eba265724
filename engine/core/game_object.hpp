// GameObject: a named node of the scene with a tag, a layer, an active flag, a transform and components.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/block_pool.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return scene_; }
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return *tag_; }
  void SetTag(std::string t);
  bool CompareTag(std::string_view t) const { return *tag_ == t; }
  /// 0..31; physics queries filter on 1 << layer.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Runs disable hooks (and stops routines) on everything that stops being active, and
  /// awake/enable hooks on everything that starts being active.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// Destroy() was called; the object goes at the end of the frame.
  bool pendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
    c->unusedPhases_ = Component::PhasesWithoutCode<T>();
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  /// First component of type T (or derived), nullptr when none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyApplied_) return t;
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponentRef() const {
    for (const auto& c : components_)
      if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->destroyApplied_) return Ref<T>(t);
    return {};
  }
  /// Depth-first over this object and its descendants; includeInactive as the engine's lookups.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyApplied_) out.push_back(t);
    return out;
  }

  const PoolVector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Lifecycle;

  void Attach(std::shared_ptr<Component> c);

  static constexpr std::size_t kFirstComponents = 4;

  Scene& scene_;
  std::string name_;
  // Tags are few and shared by many objects: each object points at one kept copy of its tag.
  const std::string* tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
  bool surviveLoads_ = false;
  Transform transform_;
  PoolVector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy())
    if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (includeInactive || activeInHierarchy())
    for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_.children()) {
    auto sub = c->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace engine
