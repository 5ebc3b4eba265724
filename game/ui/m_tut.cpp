#include "game/ui/m_tut.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/board/m_stack.hpp"

namespace game {

void M_Tut::OnEnable() {
  CollectStackObjects();
  engine::StartRoutine(*this, HintCycles());
}

void M_Tut::CollectStackObjects() {
  StackObjects.clear();
  for (engine::GameObject* tagged : scene().FindGameObjectsWithTag("StackObject")) {
    engine::Transform* parent = tagged->transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    if (root) StackObjects.push_back(root->gameObject().ref());
  }
}

void M_Tut::Show(const engine::Ref<engine::GameObject>& hand, bool on) {
  if (hand) hand->SetActive(on);
}

engine::Routine M_Tut::Tutmanager() {
  // The pieces are built after the tutorial object; until they exist there is nothing to point at.
  if (StackObjects.size() < Hands.size()) CollectStackObjects();
  cycleWaited_ = false;
  const std::size_t n = Hands.size();
  for (std::size_t i = 0; i < n; ++i) {
    Show(Hands[i == 0 ? n - 1 : i - 1], false);
    // A hand without a piece (fewer pieces than hands) is skipped like a used-up piece.
    if (i >= StackObjects.size() || !StackObjects[i]) continue;
    const M_Stack* piece = StackObjects[i]->GetComponent<M_Stack>();
    if (!piece || piece->StackNumber == 1) continue;
    Show(Hands[i], true);
    cycleWaited_ = true;
    co_await engine::WaitSeconds{kHandSeconds};
  }
}

engine::Routine M_Tut::HintCycles() {
  for (;;) {
    co_await Tutmanager();
    if (!cycleWaited_) co_await engine::NextFrame{};
  }
}

std::optional<int> M_Tut::shownHand() const {
  for (std::size_t i = 0; i < Hands.size(); ++i)
    if (Hands[i] && Hands[i]->activeSelf()) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace game
