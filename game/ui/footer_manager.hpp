// FooterManager: fills the footer's two tab labels and pictures from authored values.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace game {

class FooterManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> leftImage, rightImage;
  engine::Ref<engine::ui::Text> leftText, rightText;
  std::shared_ptr<const engine::ui::Sprite> leftImageSprite, rightImageSprite;
  std::string leftLabel, rightLabel;

 protected:
  void Awake() override;
};

}  // namespace game
