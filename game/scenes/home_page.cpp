// The menu's home page: the emblem, the title, PlayButton and the test-level field.
#include "game/scenes/screen_builders.hpp"

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_palette.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

/// A row of three clue tiles: the game's emblem on the menu.
void BuildEmblem(Scene& s, Transform& parent, Vec2 at) {
  const char* numbers[] = {"2", "0", "3"};
  const Color faces[] = {kCoral, kSky, kMint};
  for (int i = 0; i < 3; ++i) {
    // The index less one gives -1, 0 and 1, so the tiles stand 150 units apart around the given
    // point with the middle one raised by 24. Called with {0, 520}, they centre on (-150, 520),
    // (0, 544) and (150, 520), and 128-unit tiles leave gaps of 22.
    const Vec2 p = at + Vec2(static_cast<float>(i - 1) * 150.0f, i == 1 ? 24.0f : 0.0f);
    auto& tile = UiPicture(s, parent, "EmblemTile" + std::to_string(i), Centre(p, {128, 128}), faces[i],
                           art::ButtonFace({128, 128}));
    // Anchors from 0 to 1 with a zero size stretch the label over its tile, and the 6-unit offset
    // sets the number slightly above the middle.
    UiLabel(s, tile.transform(), "Number", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}}, numbers[i], 70, kInk,
            TextAlign::Center, true);
  }
}

}  // namespace

void BuildHomePage(InterfaceBuild& b, Transform& m) {
  Scene& s = b.scene;
  M_Level& level = b.level;
  // The click handlers below capture this reference by value and test it before each call, so a
  // press does nothing once the reference is empty.
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  BuildEmblem(s, m, {0, 520});
  UiLabel(s, m, "Title", Centre({0, 320}, {1000, 200}), "gridlight", 150, kInk, TextAlign::Center, true);
  UiLabel(s, m, "Tagline", Centre({0, 195}, {1000, 90}), "switch the cells, satisfy every clue", 46, kSoftInk);
  UiFaceButton(s, m, "PlayButton", Centre({0, -120}, {600, 190}), "PLAY", kCoral, IconSprite(Icon::Play), [lv] {
    if (lv) lv->GameStartButton();
  });

  // The test-level field: a designer types a level name and tries it.
  UiLabel(s, m, "TestLevelCaption", Bottom({0, 250}, {800, 60}), "TRY A LEVEL FILE", 34, kFaintInk,
          TextAlign::Center, true);
  // The field and its button share one row: the field spans x from -370 to 150 and the button from
  // 165 to 345, a gap of 15. Widening either one means moving the other.
  auto& field = UiPanel(s, m, "TestLevelField", Bottom({-110, 160}, {520, 110}), Color{1, 1, 1, 0.12f},
                        art::Panel({520, 110}, 30));
  auto& fieldText = UiLabel(s, field.transform(), "Text", Placement::Fill(), "", 44, kInk, TextAlign::Center);
  auto& placeholder = UiLabel(s, field.transform(), "Placeholder", Placement::Fill(), "level name", 44,
                              Color{1, 1, 1, 0.4f}, TextAlign::Center);
  auto& input = field.gameObject().AddComponent<engine::ui::InputField>();
  input.SetTargetGraphic(&field);
  input.SetFocusColor(Color{1, 0.85f, 0.6f, 3});  // warmer and three times as opaque while typed into
  input.SetTextComponent(&fieldText);
  input.SetPlaceholder(&placeholder);
  input.SetCharacterLimit(40);
  // The level keeps a reference to the input field, so its own code can reach what was typed
  // without searching the scene.
  level.InputFieldLevelText = input.ref<engine::ui::InputField>();
  UiFaceButton(s, m, "TestLevelButton", Bottom({255, 160}, {180, 110}), "TRY", kSky, nullptr, [lv] {
    if (lv) lv->TMPInputFieldTest();
  });
}
}  // namespace game
