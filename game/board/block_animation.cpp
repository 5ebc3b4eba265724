// Block: turning over, lifting, and hiding behind or revealing from a back cover.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/tween/tween_animation.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"

namespace game {
namespace {

using engine::Vec3;

constexpr float kFlipSeconds = 0.3f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftHeight = 0.3f;
constexpr float kRevealSeconds = 0.4f;

/// Whether an angle read back from a rotation is the half turn. Read-back is canonical, so a
/// triangle turned 180 degrees about x with no yaw also reads a y of 180.
bool IsHalfTurn(float degrees) { return std::fabs(degrees - 180.0f) < 0.01f; }

}  // namespace

void Block::EndGameFlip() {
  if (Number && EffectImage) EffectImage->gameObject().SetActive(false);
  engine::Transform* body = Body();
  if (body) body->SetLocalPosition({0, 0, 0});
  engine::TweenManager& tweens = engine::Tweens(*this);
  engine::Transform& t = transform();
  // The body shrinks a little face down, so a turning cell clears its neighbours.
  auto turn = [&](const Vec3& bodyScale, const Vec3& rotation) {
    if (body) tweens.Scale(*body, bodyScale, kFlipSeconds);
    tweens.Rotate(t, rotation, kFlipSeconds).SetEase(engine::EaseType::OutQuad);
  };
  switch (BlockStyle) {
    case 3:
      turn({0.88f, 1, 0.88f}, {IsHalfTurn(t.localEulerAngles().y) ? 180.0f : -180.0f, t.eulerAngles().y, 0});
      break;
    case 4:
      turn({0.95f, 1, 0.95f}, {0, 0, 180});
      break;
    case 6:
      turn({0.92f, 1, 0.92f}, {0, t.eulerAngles().y, 180});
      break;
    default:
      break;
  }
  Flipped = true;
}

void Block::EndGameMovement() {
  auto* lift = gameObject().GetComponent<engine::TweenAnimation>();
  if (!lift) return;
  const Vec3 p = transform().localPosition();
  lift->endValue = {p.x, kLiftHeight, p.z};
  lift->duration = kLiftSeconds;
  lift->CreateTween();
  lift->Play();
}

engine::Routine Block::ReadyToUnlockLevel(bool ready) {
  // The cell set-up resolves the back panel; a panel that has gone since leaves nothing to do.
  while (!backPanel && !backPanel.Raw()) co_await engine::NextFrame{};
  if (!backPanel) co_return;

  engine::Transform& t = transform();
  if (!ready) {
    backPanel->SetActive(false);
    auto makeCover = [&](int index) -> engine::GameObject& {
      const M_Input* input = M_Input::I.Get();
      const engine::Template* cover = input ? &input->BackCovers.at(static_cast<std::size_t>(index)) : nullptr;
      if (!cover || !*cover) throw std::logic_error("no back-cover template " + std::to_string(index));
      engine::GameObject& o = scene().Instantiate(*cover, t.position(), engine::Identity());
      o.transform().SetParent(&t, true);
      o.transform().SetLocalPosition({0, -1, 0});
      fakeFlipObject = o.ref();
      return o;
    };
    switch (BlockStyle) {
      case 3: {
        makeCover(0).transform().SetLocalRotation(engine::Identity());
        const bool halfTurn = IsHalfTurn(t.localEulerAngles().y);
        t.SetLocalEulerAngles(halfTurn ? Vec3{-180, 180, 0} : Vec3{180, 0, 0});
        break;
      }
      case 4:
        t.SetLocalEulerAngles({0, 0, 180});
        makeCover(1);
        break;
      case 6:
        t.SetLocalEulerAngles({0, 0, 180});
        makeCover(2).transform().SetLocalEulerAngles({0, 30, 180});
        break;
      default:
        break;
    }
    co_return;
  }

  engine::Ref<Block> self = ref<Block>();
  auto open = [self] {
    Block* b = self.Get();
    if (!b) return;
    if (b->fakeFlipObject) b->scene().Destroy(b->fakeFlipObject);
    if (b->backPanel) b->backPanel->SetActive(true);
    b->isGameStart = true;
  };
  engine::TweenManager& tweens = engine::Tweens(*this);
  switch (BlockStyle) {
    case 3: {
      const float y = IsHalfTurn(t.localEulerAngles().y) ? 0.0f : 180.0f;
      tweens.Rotate(t, {0, y, 0}, kRevealSeconds).OnComplete(open);
      break;
    }
    case 4:
    case 6:
      tweens.LocalRotate(t, {0, 0, 0}, kRevealSeconds).OnComplete(open);
      break;
    default:
      open();
      break;
  }
}

}  // namespace game
