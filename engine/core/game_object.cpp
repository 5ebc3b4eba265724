#include "engine/core/game_object.hpp"

#include <stdexcept>
#include <unordered_set>

#include "engine/core/scene.hpp"

namespace engine {

namespace {
// Every tag ever set, kept for the process: objects point into it. Node-based, so a pointer to a
// tag stays valid as others join.
const std::string& KeptTag(std::string t) {
  static auto* tags = new std::unordered_set<std::string>{"Untagged"};
  return *tags->insert(std::move(t)).first;
}
const std::string& Untagged() {
  static const std::string& untagged = KeptTag("Untagged");
  return untagged;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), tag_(&Untagged()), transform_(*this) {}

void GameObject::SetTag(std::string t) { tag_ = &KeptTag(std::move(t)); }

GameObject::~GameObject() {
  for (auto& c : components_) c->owner_ = nullptr;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " outside 0..31");
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) { scene_.SetActive(*this, active); }

void GameObject::Attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  // Room for a few at the first: most objects carry one to four, and each regrowth is an allocation.
  if (components_.empty()) components_.reserve(kFirstComponents);
  Component& added = *c;
  components_.push_back(std::move(c));
  scene_.OnComponentAttached(*this, added);
}

}  // namespace engine
