/*
 * Works out world placement on demand by recursing up the parent chain; nothing is cached, so a
 * read costs one step per ancestor. World setters go the other way: they convert the value into
 * the parent's space and store it through Assign, which reaches Touch only when the stored value
 * differs. Changes of parent or sibling order are handed to the owner's Scene, whose root list
 * stands in for a child list when there is no parent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/change_stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

// Shares the game object's reference count while pointing at its transform member.
// shared_from_this needs the object to be held by a shared_ptr already, so this cannot be called
// from the owner's constructor.
Ref<Transform> Transform::ref() const {
  return Ref<Transform>(std::shared_ptr<Transform>(owner_.shared_from_this(), &owner_.transform_));
}

// The stamp advances even while inactive, because worldChangeStamp readers compare poses whether
// or not the object is drawn.
void Transform::Touch() {
  changeStamp_ = ++changeCounter_;
  if (owner_.activeInHierarchy()) ChangeStamp::Bump();
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
  // Approximate when a rotated parent is scaled unevenly, as the engine's own is.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& p) { Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }

// World is parent * local, so local is inverse(parent) * world; swapping the factors gives a wrong
// result under a rotated parent.
void Transform::SetRotation(const Quat& q) {
  Assign(localRotation_, parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 m =
      glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Scale, then rotate, then translate: with scale 2, no rotation and position x = 1, a local x of 3
// becomes 7.
Vec3 Transform::TransformPoint(const Vec3& p) const {
  const Vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost ancestor first: x = 7 gives (7 - 1) / 2 = 3.
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of stored positions.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }

Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }

void Transform::Rotate(const Vec3& e, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Euler(e));
  else
    SetRotation(Euler(e) * rotation());
}

// Self applies rotation only, so d keeps its world length whatever the scale.
void Transform::Translate(const Vec3& d, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  owner_.scene().SetParent(*this, newParent, keepWorld);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("child index " + std::to_string(index) + " out of range on '" + owner_.name() + "' with " +
                            std::to_string(childCount()) + " children");
  return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_.scene().roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) { owner_.scene().SetSiblingIndex(*this, index); }

void Transform::SetAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : owner_.scene().roots();
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// An empty path returns this transform. The first sibling with a matching name wins, without
// backtracking: for "a/b" with two children "a", only the first is searched for "b".
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

}  // namespace engine
