// The clip library.
#include "engine/audio/clip_library.hpp"

#include <utility>

#include "engine/store/resource_folder.hpp"

namespace engine::audio {

ClipLibrary::ClipLibrary(const ResourceFolder& resources, std::string folder)
    : resources_(resources), folder_(std::move(folder)) {}

std::optional<AudioClip> ClipLibrary::Load(std::string_view name) {
  if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
  // The compressed copy first (the browser's assets have only that), then the WAV.
  const std::string stem = (folder_.empty() ? "" : folder_ + "/") + std::string(name);
  std::string file = stem + ".ogg";
  std::optional<std::vector<std::uint8_t>> bytes = resources_.LoadBytes(file);
  if (!bytes) {
    file = stem + ".wav";
    bytes = resources_.LoadBytes(file);
  }
  if (!bytes) return std::nullopt;
  AudioClip clip = AudioClip::FromSoundBytes(*bytes, file);
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace engine::audio
