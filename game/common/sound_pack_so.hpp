// SoundPackSO: an authored pack mapping effect names to groups of clip variants.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::audio {
class AudioClip;
}

namespace game {

struct SoundEffect {
  std::shared_ptr<const engine::audio::AudioClip> audioClip;  // none: the variant plays nothing
  std::string clipName;                                       // the clip's asset name
  float volumeScale = 1;
  float minPitch = 1;
  float maxPitch = 1;
};

struct SoundEffectGroup {
  std::string name;
  std::vector<SoundEffect> soundEffects;
  int lastRandomIndexRetrieved = -1;

  /// A variant, never the same one twice in a row when there are several; none when empty.
  SoundEffect* GetEffect();
  /// A group with clips but no name takes its first clip's name.
  void GenerateName();
};

struct SoundPackSO {
  std::vector<SoundEffectGroup> soundEffectGroups;
  /// The first group of that exact name, or nullptr.
  SoundEffectGroup* Find(const std::string& name);
};

}  // namespace game
