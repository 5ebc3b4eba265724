/*
 * Plays sound effects through the one published player. The name-based calls differ only in the
 * pack they search; both go through Play, which picks a variant, draws a pitch and reports the
 * name to the listener. The clip overload bypasses the packs and the listener.
 */
#include "game/common/my_sound_system.hpp"

#include "engine/audio/audio_player.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"
#include "game/common/sound_random.hpp"

namespace game {

Published<MySoundSystem, PublishRule::FirstAlive> MySoundSystem::Instance;

namespace {
MySoundSystem::Listener& TheListener() {
  // A function-local static is built on first use, so a listener can be set at any point of the
  // run.
  static MySoundSystem::Listener listener;
  return listener;
}
}  // namespace

void MySoundSystem::SetListener(Listener listener) { TheListener() = std::move(listener); }

void MySoundSystem::Awake() {
  // The first player of the run stays across scene loads; a later one leaves.
  if (!Instance.Publish(*this)) {
    // The return leaves AS unset on the rejected instance; the static calls go through Instance,
    // so they do not reach it.
    scene().Destroy(gameObject());
    return;
  }
  AS = &services().audio;
  scene().DontDestroyOnLoad(gameObject());
}

bool MySoundSystem::SoundOn() const { return services().prefs.GetInt("IsSoundActive") == 1; }

void MySoundSystem::Play(SoundPackSO* pack, const std::string& soundName) {
  if (!SoundOn() || !pack) return;
  SoundEffectGroup* group = pack->Find(soundName);
  if (!group) return;
  SoundEffect* effect = group->GetEffect();
  if (!effect || !effect->audioClip) return;
  // The pitch is drawn for each play, between the bounds of the chosen variant.
  const float pitch = SoundRandom().Range(effect->minPitch, effect->maxPitch);
  AS->PlayOneShot(*effect->audioClip, effect->volumeScale, pitch);
  if (TheListener()) TheListener()(soundName);
}

void MySoundSystem::PlaySound(const std::string& soundName) {
  if (MySoundSystem* s = Instance.Get()) s->Play(s->soundPackSO.get(), soundName);
}

void MySoundSystem::PlaySoundForSeq(const std::string& soundName) {
  if (MySoundSystem* s = Instance.Get()) s->Play(s->soundPackSeq.get(), soundName);
}

void MySoundSystem::PlaySound(const engine::audio::AudioClip& clip) {
  MySoundSystem* s = Instance.Get();
  if (!s || !s->SoundOn()) return;
  if (s->services().prefs.GetInt("Volume") != 0) return;
  s->AS->PlayOneShot(clip, 1, 1);
}

}  // namespace game
