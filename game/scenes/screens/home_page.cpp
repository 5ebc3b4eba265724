// The menu's home page: the title, the daily card, the level path, PlayButton and the test-level row.
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/daily_parts.hpp"
#include "game/scenes/screens/home_path.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/home_screen_controller.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

// The page from its bottom: the test-level row, PlayButton, the path, the daily card, the title.
constexpr float kPathBottom = 460;
constexpr float kDailyCardTop = 300;  // from the page's top: clear of the settings button
constexpr Vec2 kDailyCardSize{kCardWidth, 230};
constexpr float kPathTop = kDailyCardTop + kDailyCardSize.y + kGap;  // from the page's top
// Landscape: the columns' heights (the page is 1710 high).
constexpr float kLandscapeColumnHeight = 1120;
constexpr float kLandscapePathHeight = 1400;

/// The test-level field: a designer types a level name and tries it.
void BuildTestLevelRow(Scene& s, Transform& m, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  UiLabel(s, m, "TestLevelCaption", Bottom({0, 225}, {800, 44}), "TRY A LEVEL FILE", kTypeCaption, kFaintInk,
          TextAlign::Center, true);
  auto& input = UiInputField(s, m, "TestLevelField", Bottom({-100, 142}, {480, 96}), "level name", 40);
  level.widgets().InputFieldLevelText = input.ref<engine::ui::InputField>();
  UiFaceButton(s, m, "TestLevelButton", Bottom({245, 142}, {170, 96}), "TRY", kSky, nullptr, [lv] {
    if (lv) lv->TMPInputFieldTest();
  });
}

}  // namespace

void BuildHomePage(InterfaceBuild& b, Transform& page) {
  Scene& s = b.scene;
  engine::Ref<M_Level> lv = b.level.ref<M_Level>();
  // Everything but the path in one column: the whole page in portrait; in landscape the left
  // of two columns, shortened so that the daily card and PlayButton stay together, the path on
  // the right taking the page's height.
  GameObject& column = UiNode(s, page, "HomeColumn", Placement::Fill());
  UiOrient(b.orientation, column, Centre({-kLandscapeColumnX, 0}, {1080, kLandscapeColumnHeight}));
  Transform& m = column.transform();
  UiLabel(s, m, "Title", Top({0, -110}, {1000, 150}), "gridlight", kTypeDisplay, kInk, TextAlign::Center, true);
  UiLabel(s, m, "Tagline", Top({0, -200}, {1000, 60}), "switch the cells, satisfy every clue", kTypeBody, kSoftInk);
  BuildDailyCard(b, m, Top({0, -kDailyCardTop - kDailyCardSize.y / 2}, kDailyCardSize));

  // The path fills the height between PlayButton and the daily card (the page is 1710 high in
  // the reference layout of 1080 x 1920 less the footer).
  const float pathHeight = 1920 - kFooterHeight - kPathBottom - kPathTop;
  HomeScreenController& path =
      BuildHomePath(s, page, Bottom({0, kPathBottom + pathHeight / 2}, {1080, pathHeight}),
                    Centre({kLandscapeColumnX, 0}, {1080, kLandscapePathHeight}), b.orientation, b.content);
  path.replayLevel = [lv](int number) { return lv && lv->ReplayLevel(number); };
  path.playOpenLevel = [lv] {
    if (lv) lv->PlaySequenceLevel();
  };

  UiFaceButton(s, m, "PlayButton", Bottom({0, 350}, {600, kButtonHeight}), "PLAY", kCoral, IconSprite(Icon::Play),
               [lv] {
                 if (lv) lv->GameStartButton();
               });
  BuildTestLevelRow(s, m, b.level);
}

}  // namespace game
