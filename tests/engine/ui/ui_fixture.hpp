// Interface test scaffolding: a scene with input, a clock and the interface system, and builders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_pointer.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace uitest {

using namespace engine;
using namespace engine::ui;

struct RectLayout {
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};

/// A 540 × 960 window: the default canvas is the 1080 × 1920 reference at half scale, so one
/// canvas unit is half a pixel and the canvas centre is the screen point (270, 480).
class UiTest : public ::testing::Test {
 protected:
  static constexpr Vec2 kScreen{540, 960};

  UiTest() {
    input.SetScreenSize(kScreen);
    canvas = &MakeCanvas("Canvas");
  }

  Canvas& MakeCanvas(std::string name, int sortingOrder = 0) {
    GameObject& go = scene.CreateObject(std::move(name));
    go.AddComponent<RectTransform>();
    Canvas& c = go.AddComponent<Canvas>();
    c.SetSortingOrder(sortingOrder);
    return c;
  }

  RectTransform& MakeRect(std::string name, Transform& parent, const RectLayout& s = {}) {
    GameObject& go = scene.CreateObject(std::move(name), &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(s.anchorMin, s.anchorMax);
    rt.SetPivot(s.pivot);
    rt.SetSizeDelta(s.sizeDelta);
    rt.SetAnchoredPosition(s.anchoredPosition);
    return rt;
  }

  Image& MakeImage(std::string name, Transform& parent, const RectLayout& s = {}) {
    return MakeRect(std::move(name), parent, s).gameObject().AddComponent<Image>();
  }

  /// An image with a button on it, counting its clicks.
  Button& MakeButton(std::string name, Transform& parent, const RectLayout& s, int* clicks = nullptr) {
    Image& image = MakeImage(std::move(name), parent, s);
    Button& b = image.gameObject().AddComponent<Button>();
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  Transform& root() { return canvas->transform(); }

  /// One frame in the engine's order, 1/60 s long.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      time.BeginFrame(1.0 / 60);
      input.BeginFrame();
      scene.RunPendingStarts();
      ui.Update(scene, input);
      scene.RunUpdate();
      scene.RunLateUpdate();
      scene.FlushDestroys();
    }
  }

  Vec2 CenterOf(const Component& c) {
    const auto p = ui.ScreenCenterOf(c.gameObject());
    EXPECT_TRUE(p.has_value()) << c.gameObject().name();
    return p.value_or(Vec2(-1, -1));
  }

  StandaloneServices services;
  Input& input = services.input;
  Time& time = services.time;
  UiSystem& ui = services.ui;
  Scene scene{services.services()};
  ScriptedPointer pointer{input};
  Canvas* canvas = nullptr;
};

}  // namespace uitest
