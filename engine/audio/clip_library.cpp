// The clip library.
#include "engine/audio/clip_library.hpp"

#include <utility>

#include "engine/store/resource_folder.hpp"

namespace engine::audio {

ClipLibrary::ClipLibrary(const ResourceFolder& resources, std::string folder)
    : resources_(resources), folder_(std::move(folder)) {}

std::optional<AudioClip> ClipLibrary::Load(std::string_view name) {
  if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
  const std::string file = (folder_.empty() ? "" : folder_ + "/") + std::string(name) + ".wav";
  const std::optional<std::vector<std::uint8_t>> bytes = resources_.LoadBytes(file);
  if (!bytes) return std::nullopt;
  // A decoding error leaves before anything is stored, so a broken file is decoded again, and
  // throws again, at the next request.
  AudioClip clip = AudioClip::FromWavBytes(*bytes, file);
  // The stored copy and the returned one share samples and id, so a player recognises the clip on
  // later loads.
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace engine::audio
