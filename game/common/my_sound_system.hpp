// MySoundSystem: the one sound-effect player of the process; effects are played by name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"
#include "game/common/sound_pack_so.hpp"

namespace engine::audio {
class AudioPlayer;
}

namespace game {

/// The first one created serves the whole process: it survives scene loads, and later ones
/// destroy their own objects. Every play reads "IsSoundActive" anew; every fault on the way to
/// a sound (off, unknown name, no variant, no clip) is silent.
class MySoundSystem : public engine::Component {
 public:
  static Published<MySoundSystem, PublishRule::FirstAlive> Instance;

  std::shared_ptr<SoundPackSO> soundPackSO;   // "Open", "Close", "Bomb", "Flip"
  std::shared_ptr<SoundPackSO> soundPackSeq;  // "Zort", "1" ... "12"
  engine::audio::AudioPlayer* AS = nullptr;   // the shared one-shot player

  static void PlaySound(const std::string& soundName);
  static void PlaySoundForSeq(const std::string& soundName);
  /// Plays the clip at pitch 1, volume 1, only while "IsSoundActive" is 1 and "Volume" is 0.
  static void PlaySound(const engine::audio::AudioClip& clip);

  /// Hears the name of every effect that is actually played (the headless report, tests).
  using Listener = std::function<void(const std::string& effect)>;
  static void SetListener(Listener listener);

 protected:
  void Awake() override;

 private:
  void Play(SoundPackSO* pack, const std::string& soundName);
  bool SoundOn() const;
};

}  // namespace game
