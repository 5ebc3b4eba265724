#include "game/common/m_haptic.hpp"

#include "engine/core/active_scene.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"

namespace game {

engine::Ref<M_Haptic> M_Haptic::II;

void M_Haptic::Awake() { II = ref<M_Haptic>(); }

M_Haptic* M_Haptic::I() {
  if (M_Haptic* h = II.Get()) return h;
  engine::Scene* s = engine::ActiveScene();
  if (!s) return nullptr;
  engine::GameObject* go = s->Find("M_Haptic");
  if (!go) return nullptr;
  if (auto r = go->GetComponentRef<M_Haptic>()) II = r;
  return II.Get();
}

void M_Haptic::SetIsHapticActive(bool on) {
  if (auto* prefs = services().prefs) prefs->SetInt("IsHapticActive", on ? 1 : 0);
}

void M_Haptic::SoftImpact() {
  if (!IsHapticActive()) return;
  // A device with haptics would play its soft preset here.
}

}  // namespace game
