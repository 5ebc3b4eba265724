// LoopType: how a looping tween starts its next loop.
#pragma once

namespace engine {

enum class LoopType {
  Restart,  // every loop runs start -> end
  Yoyo,     // loops alternate start -> end and end -> start, each the full duration
};

}  // namespace engine
