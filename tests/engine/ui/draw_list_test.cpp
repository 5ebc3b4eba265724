/*
 * Checks the list of draw items that ui.BuildDrawList makes from a scene: which graphics become
 * items, in what order, and with what corners, colours and fill values. The tests change the scene
 * and then build a fresh list through Items(), so two calls around a change show its effect. Tests
 * of order give their images distinct red values and compare the sequence Labels() reads back;
 * tests of values look into single items. Canvas units come out as half as many pixels on the
 * fixture's screen, which is where the halved numbers come from, while a world-space canvas gives
 * world coordinates instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_particles.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace uitest {
namespace {

class DrawListTest : public UiTest {
 protected:
  std::vector<render::UiDrawItem> Items() { return ui.BuildDrawList(scene, kScreen).items; }
  /// The items' colours' red channels, which the tests use as labels.
  std::vector<float> Labels() {
    // Compared for exact equality by the tests, so a label survives only while nothing scales red:
    // a tint or colour change on a labelled image would alter its label.
    std::vector<float> out;
    for (const auto& i : Items()) out.push_back(i.color.r);
    return out;
  }
  // Labelled images share one 100 x 100 rect at the centre of their parent, so they overlap and
  // differ only by colour and place in the hierarchy. Green, blue and alpha stay at 1.
  Image& Labelled(float label, Transform& parent) {
    Image& i = MakeImage("i" + std::to_string(label), parent, {{0, 0}, {100, 100}});
    i.SetColor({label, 1, 1, 1});
    return i;
  }
};

TEST_F(DrawListTest, BackToFrontByCanvasOrderThenHierarchy) {
  Canvas& front = MakeCanvas("front", 1);
  Image& a = Labelled(0.1f, root());
  // A child is drawn after its parent and before the parent's next sibling, hence 0.2 between 0.1
  // and 0.3, although it sits one level deeper.
  Labelled(0.2f, a.transform());
  Labelled(0.3f, root());
  Labelled(0.9f, front.transform());
  // An inactive object and a disabled component are two separate ways to hide an image; 0.4 and
  // 0.5 must be missing from the lists below.
  Labelled(0.4f, root()).gameObject().SetActive(false);
  Labelled(0.5f, root()).SetEnabled(false);
  EXPECT_EQ(Labels(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));
  front.SetSortingOrder(-1);
  EXPECT_EQ(Labels(), (std::vector<float>{0.9f, 0.1f, 0.2f, 0.3f}));
  // Disabling the canvas component takes out the whole tree below it: 0.1, 0.2 and 0.3 go at once,
  // though their own objects stay active.
  canvas->SetEnabled(false);
  EXPECT_EQ(Labels(), (std::vector<float>{0.9f}));
}

TEST_F(DrawListTest, CanvasShownAgainKeepsItsHierarchyPlace) {
  // Same sorting order: hierarchy order decides, not the order the canvases were last shown in.
  Canvas& second = MakeCanvas("second");
  Labelled(0.1f, root());
  Labelled(0.2f, second.transform());
  // This canvas is hidden through its object, the second one below through its component, so both
  // ways of hiding and showing are covered.
  canvas->gameObject().SetActive(false);
  EXPECT_EQ(Labels(), (std::vector<float>{0.2f}));
  canvas->gameObject().SetActive(true);
  second.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(Labels(), (std::vector<float>{0.1f, 0.2f}));
  scene.DestroyImmediate(second.gameObject());
  EXPECT_EQ(Labels(), (std::vector<float>{0.1f}));
}

TEST_F(DrawListTest, FillValuesReachTheItem) {
  struct Case {
    Image::Type type;
    render::FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    bool drawn;
    // The last two fields are read only when drawn is true; in the undrawn case they are fillers.
    render::FillMethod expectedMethod;
    float expectedAmount;
  } cases[] = {
      {Image::Type::Simple, render::FillMethod::Horizontal, 0.3f, 0, true, true, render::FillMethod::None, 1},
      {Image::Type::Filled, render::FillMethod::Horizontal, 0.25f, 1, true, true, render::FillMethod::Horizontal,
       0.25f},
      {Image::Type::Filled, render::FillMethod::Vertical, 1.5f, 0, true, true, render::FillMethod::Vertical, 1},
      {Image::Type::Filled, render::FillMethod::Radial360, 0.6f, 2, false, true, render::FillMethod::Radial360, 0.6f},
      {Image::Type::Filled, render::FillMethod::Radial360, -1, 0, true, false, render::FillMethod::None, 0},
  };
  // A Simple image ignores its fill settings: method Horizontal with amount 0.3 arrives as None
  // with amount 1. For Filled images the amount is clamped to 0..1, so 1.5 arrives as 1, and -1
  // counts as nothing to show and yields no item.
  for (const auto& c : cases) {
    Image& img = MakeImage("img", root(), {{0, 0}, {100, 100}});
    img.SetType(c.type);
    img.SetFillMethod(c.method);
    img.SetFillAmount(c.amount);
    img.SetFillOrigin(c.origin);
    img.SetFillClockwise(c.clockwise);
    const auto items = Items();
    // An ASSERT, because items[0] below must not be read from an empty list.
    ASSERT_EQ(items.size(), c.drawn ? 1u : 0u) << c.amount;
    if (c.drawn) {
      EXPECT_EQ(items[0].fill, c.expectedMethod);
      EXPECT_FLOAT_EQ(items[0].fillAmount, c.expectedAmount);
      if (c.type == Image::Type::Filled) {
        EXPECT_EQ(items[0].fillOrigin, c.origin);
        EXPECT_EQ(items[0].fillClockwise, c.clockwise);
      }
    }
    // Removed at once, since no frame runs in this loop and the next case counts the items of the
    // whole scene.
    scene.DestroyImmediate(img.gameObject());
  }
}

TEST_F(DrawListTest, ASpriteWithoutASizeKeepsItsPicturesOwnAspectKnownWhenFirstDrawn) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40"><rect width="60" height="40"/></svg>)";
  const std::string junk = "<not a picture>";
  // The span only borrows the string's bytes, so both texts are named locals and not temporaries.
  const auto bytes = [](const std::string& text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  // The sprite's size is left unset here, so the aspect ratio has to come from the picture itself.
  auto flag = std::make_shared<Sprite>();
  flag->texture = render::Texture::FromBytes(bytes(svg), "flag.svg", {120, 80});
  auto broken = std::make_shared<Sprite>();
  broken->texture = render::Texture::FromBytes(bytes(junk), "broken.svg", {120, 80});
  Image& img = MakeImage("img", root(), {{0, 0}, {100, 100}});
  img.SetPreserveAspect(true);
  img.SetSprite(flag);
  ASSERT_FALSE(flag->texture->realised()) << "nothing rasterised before the picture is drawn";
  // The ratio has to be known within this very call: the texture was still unrealised on the line
  // before, and the item must already have the 3:2 shape.
  auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  // 100 x 100 units kept at 3:2 -> 100 x 66.7 units: 50 x 33.3 pixels.
  EXPECT_NEAR(items[0].corners[2].x - items[0].corners[0].x, 50, 1e-3);
  EXPECT_NEAR(items[0].corners[2].y - items[0].corners[0].y, 100.0f / 3, 1e-3);

  // The capture starts before the broken picture is first drawn, because that draw is the one that
  // reports the error.
  img.SetSprite(broken);
  testsupport::LogCapture log;
  {
#if defined(__SANITIZE_ADDRESS__)
    // Leak reports are silenced for the first draw only, where the parse fails; allocations made
    // outside this block are still checked.
    __lsan::ScopedDisabler sdlImageLeaksItsParseOnFailure;
#endif
    items = Items();
  }
  // A second build with the same broken sprite: the failure must be remembered, or the error count
  // below would be 2.
  Items();
  ASSERT_EQ(items.size(), 1u) << "drawn plain, over its whole rect";
  // With no picture there is no ratio to keep, so the height is the full 100 units, 50 pixels, and
  // not the 33.3 of the flag.
  EXPECT_NEAR(items[0].corners[2].y - items[0].corners[0].y, 50, 1e-3);
  EXPECT_EQ(log.errors().size(), 1u) << "reported once";
  EXPECT_TRUE(log.HasError("broken.svg"));
}

TEST_F(DrawListTest, ItemsCarryPlacementColourSpriteAndText) {
  // No texture is needed for the aspect ratio when the sprite has a size: 200 x 100 gives the 2:1
  // used below.
  auto sprite =
      std::make_shared<Sprite>(Sprite{.name = "Gold", .texture = nullptr, .uv = {0, 0, 0.5f, 1}, .size = {200, 100}});
  Image& img = MakeImage("img", root(), {{0, 0}, {100, 100}});
  img.SetSprite(sprite);
  img.SetPreserveAspect(true);
  img.SetColor({1, 0.5f, 0, 0.8f});
  // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4 in the item, with red, green and
  // blue unchanged.
  img.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Text& label = MakeRect("label", root(), {{0, 100}, {200, 60}}).gameObject().AddComponent<Text>();
  label.SetText("LEVEL 3");
  label.SetFontSize(40);
  label.SetBold(true);
  label.SetAlignment(render::TextAlign::Center);
  MakeRect("empty", root()).gameObject().AddComponent<Text>();  // no text, no item

  const auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  const auto& quad = items[0];
  EXPECT_EQ(quad.kind, render::UiDrawItem::Kind::Rect);
  EXPECT_FALSE(quad.worldSpace);
  EXPECT_EQ(quad.uv, sprite->uv);
  EXPECT_EQ(quad.color, (Color{1, 0.5f, 0, 0.4f}));
  // 100 × 100 units kept at 2:1 → 100 × 50 units, centred: 50 × 25 pixels about (270, 480).
  EXPECT_EQ(quad.corners[0], Vec3(245, 467.5f, 0));
  EXPECT_EQ(quad.corners[2], Vec3(295, 492.5f, 0));
  const auto& text = items[1];
  EXPECT_EQ(text.kind, render::UiDrawItem::Kind::Text);
  EXPECT_EQ(text.text, "LEVEL 3");
  EXPECT_FLOAT_EQ(text.fontSize, 20) << "canvas units scaled to pixels";
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.align, render::TextAlign::Center);
  // The group sits on the image's object, so only the image vanishes and the label remains as the
  // single item.
  img.gameObject().GetComponent<CanvasGroup>()->SetAlpha(0);
  EXPECT_EQ(Items().size(), 1u) << "fully transparent: not drawn";
}

TEST_F(DrawListTest, WorldSpaceCanvasGivesWorldCorners) {
  // The fill image of a clue sits on its cell: a small world canvas under the cell.
  GameObject& cell = scene.CreateObject("cell");
  cell.transform().SetPosition({2, 0, 3});
  Canvas& world = MakeCanvas("clue canvas");
  world.SetRenderMode(RenderMode::WorldSpace);
  // Passing false keeps the local values, so the canvas lands at the cell's position instead of
  // holding its old world place.
  world.transform().SetParent(&cell.transform(), false);
  world.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  world.rectTransform().SetSizeDelta({100, 100});
  // Anchors from 0 to 1 with a zero size delta stretch the image over the whole canvas. That is
  // 100 units at scale 0.01, one world unit, so around the cell at (2, 0, 3) the corners run from
  // 1.5 to 2.5 in x and from -0.5 to 0.5 in y.
  Image& fill = MakeImage("fill", world.transform(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
  fill.SetType(Image::Type::Filled);
  fill.SetFillAmount(0.5f);
  Frame();
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].worldSpace);
  EXPECT_FALSE(items[0].clip.has_value());
  EXPECT_TRUE(NearlyEqual(items[0].corners[0], {1.5f, -0.5f, 3}));
  EXPECT_TRUE(NearlyEqual(items[0].corners[2], {2.5f, 0.5f, 3}));
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.5f);
  EXPECT_EQ(ui.Raycast(scene, {270, 480}), nullptr) << "world canvases are not hit";
}

TEST_F(DrawListTest, ParticlesDrawInTheirCanvasOrderWhereTheyFlyAndLeaveTheWorldsPass) {
  struct Case {
    render::SimulationSpace space;
    Vec2 afterMove;  // the particle's screen centre once its object has moved 100 units right
  } cases[] = {
      {render::SimulationSpace::Local, {320, 480}},  // it moves with the object
      {render::SimulationSpace::World, {270, 480}},  // it stays where it was emitted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.space == render::SimulationSpace::Local ? "local" : "world");
    // Loops over a copy of the child list, so destroying objects cannot disturb the iteration. The
    // Frame() below lets the removal take effect before the new case is built.
    for (Transform* child : std::vector<Transform*>(root().children().begin(), root().children().end()))
      scene.Destroy(child->gameObject());
    Frame();
    Labelled(0.1f, root());
    GameObject& fx = MakeRect("fx", root(), {{0, 0}, {0, 0}}).gameObject();
    auto& ps = fx.AddComponent<render::ParticleSystem>();
    ps.Stop(true);  // it played on creation; the test emits by hand
    // With no emission over time, no radius and no speed, the one particle emitted by hand sits
    // exactly on its object. Size and both start colours are given a single value too, so the
    // checks can expect exact numbers.
    ps.rateOverTime = 0;
    ps.simulationSpace = c.space;
    ps.radius = 0;
    ps.startSpeed = {0, 0};
    ps.startSize = {40, 40};
    ps.startColor = ps.startColor2 = {0.5f, 1, 1, 0.8f};
    fx.AddComponent<UiParticles>();
    Labelled(0.3f, root());
    // Adding UiParticles sets this flag on the particle system beside it, which marks it as drawn
    // by the interface and not by the world's pass.
    EXPECT_TRUE(ps.drawnByInterface);
    Frame();
    ps.Emit(1);
    // Between the images around it, a 40-unit square (20 pixels) at the canvas centre.
    EXPECT_EQ(Labels(), (std::vector<float>{0.1f, 0.5f, 0.3f}));
    // Copied, because Items() returns a temporary list and a reference into it would dangle. at(1)
    // throws if the list is too short.
    const render::UiDrawItem dot = Items().at(1);
    EXPECT_TRUE(NearlyEqual(dot.corners[0], {260, 470, 0}));
    EXPECT_TRUE(NearlyEqual(dot.corners[2], {280, 490, 0}));
    EXPECT_EQ(dot.texture, render::ParticleSystem::DefaultTexture());
    EXPECT_FLOAT_EQ(dot.color.a, 0.8f);

    // 100 units are 50 pixels, so a local particle's centre goes from x 270 to 320. A world
    // particle keeps 270.
    fx.GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    Frame();
    const render::UiDrawItem moved = Items().at(1);
    // The midpoint of two opposite corners is the square's centre, whatever its size.
    EXPECT_TRUE(NearlyEqual((moved.corners[0] + moved.corners[2]) * 0.5f, {c.afterMove.x, c.afterMove.y, 0}));
    fx.SetActive(false);
    EXPECT_EQ(Labels(), (std::vector<float>{0.1f, 0.3f}));
  }
}

}  // namespace
}  // namespace uitest
