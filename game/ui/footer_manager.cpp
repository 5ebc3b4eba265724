/*
 * Copies the authored labels and sprites into their widgets once; all four references must be set
 * before Awake.
 */
#include "game/ui/footer_manager.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

void FooterManager::Awake() {
  leftText->SetText(leftLabel);
  rightText->SetText(rightLabel);
  leftImage->SetSprite(leftImageSprite);
  rightImage->SetSprite(rightImageSprite);
}

}  // namespace game
