// The daily pop-up: a dimmed backdrop and the panel with the offer's date, the countdown and play.
#include "engine/core/required.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/scenes/content/daily_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/daily_parts.hpp"

namespace game {
namespace {

using namespace palette;

constexpr Vec2 kPanelSize{kCardWidth, 1100};
// The panel pops up at scale 0.4; its content is laid out at full size under a counter-scale.
constexpr float kContentScale = 2.5f;
// Where the panel pops up, and where it parks: beyond the right-hand edge of a portrait screen
// and of a landscape window up to twice as wide as high. All three share the centre anchor, so
// that the panel's local moves stay right whatever the canvas's width.
constexpr Vec2 kCentre{0, -10};
constexpr Vec2 kParked{2400, -10};

/// The offer's date as a page of a desk calendar: weekday on the band, the day, the month.
void BuildDatePage(engine::Scene& s, Transform& content, DailyChallenge& daily) {
  auto& page = UiPicture(s, content, "DatePage", Centre({0, 190}, {540, 470}), kCardDeep, art::Panel({540, 470}, 44));
  Transform& p = page.transform();
  UiPicture(s, p, "Band", Centre({0, 180}, {540, 110}), kCoral, daily_art::TopRoundedPanel({540, 110}, 44));
  auto& weekday =
      UiLabel(s, p, "TodayName", Centre({0, 178}, {520, 90}), "", kTypeHeading, kInk, TextAlign::Center, true);
  auto& day = UiLabel(s, p, "TodayInt", Centre({0, -10}, {520, 250}), "", kTypeHero, kInk, TextAlign::Center, true);
  auto& month =
      UiLabel(s, p, "MonthName", Centre({0, -172}, {520, 80}), "", kTypeHeading, kGold, TextAlign::Center, true);
  daily.TodayName = weekday.ref<engine::ui::Text>();
  daily.TodayInt = day.ref<engine::ui::Text>();
  daily.MonthName = month.ref<engine::ui::Text>();
}

void BuildPlayButton(engine::Scene& s, Transform& content, DailyChallenge& daily) {
  engine::Ref<DailyChallenge> d = daily.ref<DailyChallenge>();
  const Vec2 size{600, 170};
  auto& button = UiButton(s, content, "DCPlayButton", Centre({0, -370}, size), "", engine::Color::White(),
                          daily_art::PlayFace(size), [d] {
                            if (d) d->DCPlayButton();
                          });
  Transform& face = button.transform();
  UiPicture(s, face, "Icon", Centre({-120, 8}, {68, 68}), kInk, art::IconSprite(art::Icon::Play));
  auto& label = UiLabel(s, face, "PlayButtonText", Centre({30, 8}, {260, 120}), "PLAY", kTypeTitle,
                        engine::Color::White(), TextAlign::Center, true);
  daily.PlayButtonImage = button.gameObject().ref();
  daily.PlayButtonText = label.gameObject().ref();
}

}  // namespace

void BuildDailyPopUp(InterfaceBuild& b, Transform& root) {
  engine::Scene& s = b.scene;
  DailyChallenge& daily = engine::Required(b.daily, "daily offer");
  engine::Ref<DailyChallenge> d = daily.ref<DailyChallenge>();
  // The pop-up the owner opens is the backdrop; the panel lies over it on the pop-up layer and
  // stays active, parked beyond the edge, so that it can glide away when the pop-up closes.
  // Tapping beside the panel closes it, as the cross does.
  UiButton(s, root, "PopUpBlackBackGround", Placement::Fill(), "", engine::Color{0.03f, 0.04f, 0.08f, 0.78f}, nullptr,
           [d] {
             if (d) d->PopUpAnim(false);
           });
  Transform& menu = engine::Required(b.popups, "pop-up layer");
  engine::GameObject& centre = UiNode(s, menu, "TargetCenter", Centre(kCentre, {0, 0}));
  engine::GameObject& right = UiNode(s, menu, "TargetRight", Centre(kParked, {0, 0}));

  engine::GameObject& panel = UiNode(s, menu, "DailyPanel", Centre(kParked, kPanelSize));
  panel.transform().SetLocalScale({0.39f, 0.39f, 0.39f});
  engine::GameObject& content = UiNode(s, panel.transform(), "Content", Placement::Fill());
  content.transform().SetLocalScale({kContentScale, kContentScale, 1});
  Transform& c = content.transform();
  UiCard(s, c, "Card", Centre({0, 0}, kPanelSize), kCard, 64).SetRaycastTarget(true);
  UiLabel(s, c, "Header", Centre({0, 480}, {700, 70}), "DAILY CHALLENGE", kTypeLabel, kSoftInk, TextAlign::Center,
          true);
  BuildDatePage(s, c, daily);

  UiLabel(s, c, "NextPuzzleIn", Centre({0, -115}, {700, 50}), "NEXT PUZZLE IN", kTypeCaption, kFaintInk,
          TextAlign::Center, true);
  auto& counter =
      UiLabel(s, c, "Counter", Centre({30, -185}, {380, 100}), "", kTypeTitle, kInk, TextAlign::Center, true);
  UiPicture(s, counter.transform(), "Clock", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-4, 2}, {62, 62}}, kGold,
            art::IconSprite(art::Icon::Clock));
  BuildPlayButton(s, c, daily);
  auto& none = UiLabel(s, c, "NoDailyLevel", Centre({0, -495}, {800, 60}), "NO DAILY LEVEL TO PLAY", kTypeSmall, kRose,
                       TextAlign::Center, true);
  none.gameObject().SetActive(false);

  auto& cross = UiButton(s, c, "Cross", Centre({400, 500}, {112, 112}), "", kCardDeep, art::Disc(), [d] {
    if (d) d->PopUpAnim(false);
  });
  UiPicture(s, cross.transform(), "Icon", Centre({0, 0}, {64, 64}), kInk, b.content.crossSprite);
  cross.gameObject().SetActive(false);

  daily.Counter = counter.ref<engine::ui::Text>();
  daily.NoDailyLevel = none.gameObject().ref();
  daily.PopUpBlackBackGround = root.gameObject().ref();
  daily.Cross = cross.gameObject().ref();
  daily.Panel = panel.ref();
  daily.TargetCenter = centre.ref();
  daily.TargetRight = right.ref();
}

}  // namespace game
