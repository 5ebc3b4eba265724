/*
 * Keeps one process-wide scene pointer, null at first; the release store pairs with the acquire
 * load, so a reader sees everything written to the scene before it was set.
 */
#include "engine/core/active_scene.hpp"

#include <atomic>

namespace engine {
namespace {

std::atomic<Scene*> gActiveScene{nullptr};

}  // namespace

Scene* ActiveScene() { return gActiveScene.load(std::memory_order_acquire); }
void SetActiveScene(Scene* scene) { gActiveScene.store(scene, std::memory_order_release); }

}  // namespace engine
