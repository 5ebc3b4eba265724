// The scene the frame loop is running, for lookups that have no component to start from.
#pragma once

namespace engine {

class Scene;

/// Null when no frame loop runs. The frame loop (or a test) sets it; nothing owns it through here.
Scene* ActiveScene();
void SetActiveScene(Scene* scene);

}  // namespace engine
