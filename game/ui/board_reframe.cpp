/*
 * Compares the main camera's screen size with the last one seen on each frame, and after a change
 * holds a pending reframe until the board can take it.
 */
#include "game/ui/board_reframe.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/board/m_input.hpp"

namespace game {

void BoardReframe::Update() {
  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam || !board) return;
  const engine::Vec2 size = cam->screenSize();
  if (seen_ != size) {
    // The first size seen is only the baseline and asks for no reframe.
    pending_ = seen_.has_value();
    seen_ = size;
  }
  if (!pending_) return;
  M_Input& b = *board;
  if (!b.Framed || b.IsGameEnded) {
    pending_ = false;
    return;
  }
  // Returns with pending_ still set, so the next frame tries again.
  if (b.CameraAnimPart) return;
  pending_ = false;
  b.CameraPosSetter();
  const auto part = static_cast<std::size_t>(b.CurrentPart);
  if (!b.UnlockAbleLevel && part < b.CameraPoses.size()) cam->transform().SetPosition(b.CameraPoses[part]);
}

}  // namespace game
