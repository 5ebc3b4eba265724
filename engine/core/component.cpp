/*
 * Reaches the scene and its services through the owner pointer, and turns changes of the enabled
 * switch into OnEnable and OnDisable calls, which enableApplied_ keeps paired.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/change_stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject& Component::gameObject() const {
  // The owner is set only after construction, so a constructor that calls these accessors throws
  // too.
  if (!owner_) throw MissingReferenceError("component used after its object was destroyed");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }
Scene& Component::scene() const { return gameObject().scene(); }
const Services& Component::services() const { return scene().services(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  ChangeStamp::Bump();  // a renderer or a graphic switched on or off
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (on) {
    if (awoken_ && !enableApplied_) {
      // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
      // OnDisable.
      enableApplied_ = true;
      Scene::Guard("OnEnable", *this, [this] { OnEnable(); });
    }
  } else if (enableApplied_) {
    enableApplied_ = false;
    Scene::Guard("OnDisable", *this, [this] { OnDisable(); });
  }
}

bool Component::isActiveAndEnabled() const { return owner_ && enabled_ && owner_->activeInHierarchy(); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : mangled;
  // The demangled name is a malloc buffer the caller must free; on failure it is null, which free
  // accepts.
  std::free(d);
  return out;
}

}  // namespace engine
