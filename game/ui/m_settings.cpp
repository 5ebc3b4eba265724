/*
 * Keeps the sound and haptics switches as 0 or 1 in the preferences, mirrored in two fields. Awake
 * writes the first-run defaults before Start loads them; the buttons change both copies, and
 * Update shows the fields through the on and off pictures.
 */
#include "game/ui/m_settings.hpp"

#include "engine/core/services.hpp"
#include "engine/store/pref_store.hpp"

namespace game {
namespace {

/// 0 becomes 1 and 1 becomes 0; the field follows. Another value is left alone.
void Flip(engine::PrefStore& prefs, const char* key, bool& field) {
  const int v = prefs.GetInt(key);
  if (v == 0) {
    prefs.SetInt(key, 1);
    field = true;
  } else if (v == 1) {
    prefs.SetInt(key, 0);
    field = false;
  }
}

void Mirror(const engine::PrefStore& prefs, const char* key, bool& field) {
  // A value other than 0 or 1 leaves the field as it was.
  const int v = prefs.GetInt(key);
  if (v == 0) field = false;
  if (v == 1) field = true;
}

void ShowPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool active) {
  if (on) on->SetActive(active);
  if (off) off->SetActive(!active);
}

}  // namespace

void M_Settings::Awake() {
  engine::PrefStore& prefs = services().prefs;
  if (prefs.GetInt("IsFirstOpen") != 0) return;
  prefs.SetInt("IsFirstOpen", 1);
  prefs.SetInt("IsHapticActive", 1);
  prefs.SetInt("IsSoundActive", 1);
}

void M_Settings::Start() {
  Mirror(services().prefs, "IsHapticActive", HapticIsActive);
  Mirror(services().prefs, "IsSoundActive", SoundIsActive);
  // Hiding the parent keeps the row out of sight although Update still activates one of its
  // pictures each frame.
  if (HapticOn)
    if (engine::Transform* row = HapticOn->transform().parent()) row->gameObject().SetActive(false);
}

void M_Settings::Update() {
  ShowPair(HapticOn, HapticOff, HapticIsActive);
  ShowPair(SoundOn, SoundOff, SoundIsActive);
}

void M_Settings::SettingsBarButton() {
  if (!SettingsBar) return;
  // Tests the hierarchy, so a bar under a hidden parent counts as closed.
  SettingsBar->SetActive(!SettingsBar->activeInHierarchy());
}

void M_Settings::SoundButton() { Flip(services().prefs, "IsSoundActive", SoundIsActive); }

void M_Settings::HapticButton() { Flip(services().prefs, "IsHapticActive", HapticIsActive); }

}  // namespace game
