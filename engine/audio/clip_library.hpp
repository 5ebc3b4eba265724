// The clip library: sound clips by name from a folder of the resource folder, each read once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace engine {
class ResourceFolder;
}

namespace engine::audio {

class ClipLibrary {
 public:
  /// Clips come from "<folder>/<name>.ogg", else "<folder>/<name>.wav", in `resources` (an empty folder: "<name>.wav");
  /// `resources` must outlive the library.
  explicit ClipLibrary(const ResourceFolder& resources, std::string folder = "sounds");

  /// The clip "Open_1" from "sounds/Open_1.ogg" or "sounds/Open_1.wav", decoded at the first request
  /// and kept. No such file: nullopt (asked again next time). A file that is not a usable sound throws AudioClipError
  /// naming it; a name that could leave the folder throws InvalidResourceName.
  std::optional<AudioClip> Load(std::string_view name);

 private:
  const ResourceFolder& resources_;
  std::string folder_;
  std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace engine::audio
