/*
 * Publishes the haptics component on waking and finds it by object name when none is published;
 * the switch is written to the preferences.
 */
#include "game/common/m_haptic.hpp"

#include "engine/core/active_scene.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"

namespace game {

Published<M_Haptic> M_Haptic::II;

void M_Haptic::Awake() { II.Publish(*this); }

M_Haptic* M_Haptic::I() {
  return II.GetOr([]() -> M_Haptic* {
    // No active scene, no such object or no component on it all give null.
    engine::Scene* s = engine::ActiveScene();
    engine::GameObject* go = s ? s->Find("M_Haptic") : nullptr;
    return go ? go->GetComponent<M_Haptic>() : nullptr;
  });
}

void M_Haptic::SetIsHapticActive(bool on) { services().prefs.SetInt("IsHapticActive", on ? 1 : 0); }

void M_Haptic::SoftImpact() {
  if (!IsHapticActive()) return;
  // A device with haptics would play its soft preset here.
}

}  // namespace game
