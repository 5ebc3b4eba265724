// The browser's frame loop: the page calls back once per animation frame instead of the blocking
// Runtime::Run.
#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace engine::platform {

/// Returns at once; from then on every animation frame asks `runtime` for the runtime and, when
/// there is one, pumps its window's events and runs one frame at the real time since the last,
/// which draws only when something shown may have changed.
/// Until then (the page is still loading its storage) the frames are skipped. A quit request
/// ends the loop.
void RunBrowserLoop(std::function<Runtime*()> runtime);

}  // namespace engine::platform
