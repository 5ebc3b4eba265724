// Transform: local placement of a game object and its place among its parent's children.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/block_pool.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class GameObject;

enum class Space { Self, World };

/// world = parentWorld * T(pos) * R(rot) * S(scale). Child order is significant (child index).
/// A Transform lives inside its GameObject; hold a Ref<Transform> across frames, never a pointer.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Ref<Transform> ref() const;

  // Local placement.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { Assign(localPosition_, p); }
  void SetLocalRotation(const Quat& q) { Assign(localRotation_, glm::normalize(q)); }
  void SetLocalScale(const Vec3& s) { Assign(localScale_, s); }
  Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) { Assign(localRotation_, Euler(e)); }

  // Change stamps: every change of a local placement (to a different value) or of the parent takes
  // the next value of one process-wide counter. A world placement is unchanged since stamp s when neither the transform
  // nor any ancestor has a later stamp, which lets a copy of the pose (physics) skip the unmoved.
  static std::uint64_t ChangeCounter() { return changeCounter_; }
  /// The latest stamp of this transform and its ancestors.
  std::uint64_t worldChangeStamp() const {
    std::uint64_t s = changeStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) s = std::max(s, t->changeStamp_);
    return s;
  }

  // World placement.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const;

  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;

  /// Self: localRot = localRot * euler(e); World: rot = euler(e) * rot.
  void Rotate(const Vec3& euler, Space space = Space::Self);
  /// Self moves along the object's own axes.
  void Translate(const Vec3& d, Space space = Space::Self);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  /// keepWorld: locals are recomputed so that the object stays where it is.
  void SetParent(Transform* newParent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws std::out_of_range for an index outside 0..childCount-1.
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  bool IsChildOf(const Transform& other) const;
  /// Direct children by name, inactive included; "a/b" walks down. nullptr when absent.
  Transform* Find(std::string_view path) const;
  const PoolVector<Transform*>& children() const { return children_; }

 private:
  friend class GameObject;
  friend class Scene;

  /// Takes the next stamp; a move of an object that is drawn also bumps the picture's change
  /// stamp (an inactive one is not drawn, and becoming active bumps it).
  void Touch();
  template <class T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Touch();
  }

  inline static std::uint64_t changeCounter_ = 0;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::uint64_t changeStamp_ = 0;
  PoolVector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
