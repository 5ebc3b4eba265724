/*
 * Looks up effect groups by name and picks a random variant from a group, which remembers its last
 * pick between calls.
 */
#include "game/common/sound_pack_so.hpp"

#include <algorithm>
#include <cctype>

#include "game/common/sound_random.hpp"

namespace game {

SoundEffect* SoundEffectGroup::GetEffect() {
  const int n = static_cast<int>(soundEffects.size());
  if (n == 0) return nullptr;
  // A lone variant returns early; the redraw below could never find a different index.
  if (n == 1) return &soundEffects[0];
  int index = SoundRandom().Range(0, n);
  // -1 means nothing has been picked yet, so the first draw stands.
  if (lastRandomIndexRetrieved != -1)
    while (index == lastRandomIndexRetrieved) index = SoundRandom().Range(0, n);
  lastRandomIndexRetrieved = index;
  return &soundEffects[static_cast<std::size_t>(index)];
}

void SoundEffectGroup::GenerateName() {
  if (soundEffects.empty() || !soundEffects[0].audioClip) return;
  // An empty name also counts as blank.
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) name = soundEffects[0].clipName;
}

SoundEffectGroup* SoundPackSO::Find(const std::string& name) {
  for (auto& g : soundEffectGroups)
    if (g.name == name) return &g;
  return nullptr;
}

}  // namespace game
