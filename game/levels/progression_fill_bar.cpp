// ProgressionFillBar: its layout for three and four parts and the per-frame fill.
#include "game/levels/progression_fill_bar.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
namespace {

void Show(engine::GameObject* o) {
  if (o) o->SetActive(true);
}

void Resize(const engine::Ref<engine::ui::Image>& image, engine::Vec2 size) {
  if (!image) return;
  if (auto* rt = image->gameObject().GetComponent<engine::ui::RectTransform>()) rt->SetSizeDelta(size);
}

}  // namespace

Published<ProgressionFillBar> ProgressionFillBar::I;

void ProgressionFillBar::Awake() { I.Publish(*this); }

void ProgressionFillBar::OnDestroy() { I.Withdraw(*this); }

void ProgressionFillBar::SetBar(int partCount) {
  PartCount = partCount;
  if (fillBar) Show(&fillBar->gameObject());
  if (fillBarBackground) Show(&fillBarBackground->gameObject());
  Show(DotLayer.Get());
  if (!DotLayer) return;
  engine::Transform& dots = DotLayer->transform();
  if (PartCount == 3) {
    Show(&dots.GetChild(1).gameObject());
    Resize(fillBar, {200, 15});
    Resize(fillBarBackground, {205, 20});
    dots.SetLocalPosition({-100, 630, 0});
  }
  if (PartCount == 4) {
    Show(&dots.GetChild(1).gameObject());
    Show(&dots.GetChild(0).gameObject());
    Resize(fillBar, {300, 15});
    Resize(fillBarBackground, {305, 20});
    dots.SetLocalPosition({-150, 630, 0});
  }
  LayOutDots();
}

void ProgressionFillBar::LayOutDots() {
  // Dot 3 is the first part's, so the shown dots run from child 3 on the left towards child 0.
  const auto& dots = DotLayer->transform().children();
  float x = 0;
  for (auto it = dots.rbegin(); it != dots.rend(); ++it) {
    if (!(*it)->gameObject().activeSelf()) continue;
    (*it)->SetLocalPosition({x, 0, 0});
    x += DotSpacing;
  }
}

float ProgressionFillBar::TargetFill() const {
  // One part has nothing to fill; the image holds 0 … 1, so a fuller target would only restart
  // the tween every second.
  if (PartCount < 2) return 0;
  const float target = (100.0f / static_cast<float>(PartCount - 1)) * static_cast<float>(PartNumber) / 100.0f;
  return std::min(target, 1.0f);
}

void ProgressionFillBar::Update() {
  engine::ui::Image* fill = fillBar.Get();
  if (!fill) return;
  const float target = TargetFill();
  if (target != fill->fillAmount() && !AnimBool) {
    AnimBool = true;
    engine::Ref<engine::ui::Image> image = fillBar;
    engine::Ref<ProgressionFillBar> self = ref<ProgressionFillBar>();
    engine::Tweens(*this)
        .To(
            engine::TweenTarget::Of(image), [image] { return image ? image->fillAmount() : 0.0f; },
            [image](float v) {
              if (image) image->SetFillAmount(v);
            },
            target, 1.0f)
        .SetEase(engine::EaseType::Linear)
        .OnComplete([self] {
          if (self) self->AnimBool = false;
        });
  }
  // Each solved part's dot, from the left-hand one rightwards; earlier frames coloured the
  // earlier dots. A level of more parts than dots colours what there is.
  const int dot = kDots - PartNumber;
  if (fill->fillAmount() > 0 && DotLayer && dot >= 0 && dot < kDots) {
    engine::Transform& d = DotLayer->transform().GetChild(dot);
    if (auto* image = d.GetChild(kDotColourChild).gameObject().GetComponent<engine::ui::Image>())
      image->SetColor(kCompletedColor);
  }
}

}  // namespace game
