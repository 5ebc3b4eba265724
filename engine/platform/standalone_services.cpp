/*
 * Sets up a temporary data folder, hands a scene references to the services owned here, and
 * deletes the folder at the end. The Use overloads only redirect pointers that services() reads,
 * so they must be called before the scene is built.
 */
#include "engine/platform/standalone_services.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path FreshTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gridlight-scene-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's in place, which is why the
  // pattern is a mutable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder under " + pattern);
  return pattern;
}

}  // namespace

StandaloneServices::StandaloneServices() : data(FreshTemporaryFolder()) {}

StandaloneServices::~StandaloneServices() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(data.Path(), ignored);
}

StandaloneServices& StandaloneServices::Use(render::Renderer& renderer) {
  renderer_ = &renderer;
  return *this;
}

StandaloneServices& StandaloneServices::Use(audio::AudioPlayer& audio) {
  audio_ = &audio;
  return *this;
}

StandaloneServices& StandaloneServices::Use(physics::PhysicsWorld& world) {
  physics_ = &world;
  return *this;
}

Services StandaloneServices::services() {
  return Services{.time = time,
                  .routines = routines,
                  .tasks = tasks,
                  .tweens = tweens,
                  .input = input,
                  .physics = *physics_,
                  .renderer = *renderer_,
                  .audio = *audio_,
                  .ui = ui,
                  .prefs = prefs,
                  .resources = resources,
                  .data = data,
                  .clock = clock};
}

}  // namespace engine
