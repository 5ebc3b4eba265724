// The home screen's level path: a scroll view of level nodes with the roads between them.
#pragma once

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"
#include "game/scenes/kit/interface_kit.hpp"

namespace game {

class OrientationSwitch;
class HomeScreenController;

/// Puts the path's scroll view at `where` on `page` (at `landscape` while the window is
/// landscape) and its HomeScreenController on the page. Nodes are named "Node0" … (the last
/// passed level first, going up) and "DownNode0" … (going down); each holds a tap target named
/// "PathNode" + the number it shows, whose taps go to the controller's TapNode.
HomeScreenController& BuildHomePath(engine::Scene& s, engine::Transform& page, const Placement& where,
                                    const Placement& landscape, OrientationSwitch& orientation,
                                    const GameContent& content);

}  // namespace game
