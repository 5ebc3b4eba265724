// The daily card on the menu: it opens the pop-up; a taken offer shows a lock and the next-day button.
#include "engine/core/required.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/scenes/content/daily_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/daily_parts.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

/// Placed from the card's left edge, vertically from its middle.
Placement FromLeft(float x, float y, Vec2 size) { return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, y}, size}; }
/// Placed from the card's right edge, vertically from its middle.
Placement FromRight(float x, float y, Vec2 size) { return {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {x, y}, size}; }

/// While the offer is taken: a lock over the badge and the button that opens the next day's offer.
engine::GameObject& BuildLock(engine::Scene& s, Transform& card, DailyChallenge& daily, const GameContent& c) {
  engine::Ref<DailyChallenge> d = daily.ref<DailyChallenge>();
  engine::GameObject& lock = UiNode(s, card, "CloseImage", Placement::Fill());
  auto& disc = UiPicture(s, lock.transform(), "LockBadge", FromLeft(110, 0, {166, 166}), kCardDeep, art::Disc());
  UiPicture(s, disc.transform(), "Lock", Centre({0, 2}, {84, 84}), kGold, c.lockSprite);
  UiFaceButton(s, lock.transform(), "UnlockNextButton", FromRight(-150, -52, {250, 92}), "NEXT DAY", kSky,
               c.chevronRightSprite, [d] {
                 if (d) d->unlockNextLevel();
               });
  lock.SetActive(false);
  return lock;
}

}  // namespace

void BuildDailyCard(InterfaceBuild& b, Transform& menu, const Placement& place) {
  engine::Scene& s = b.scene;
  DailyChallenge& daily = engine::Required(b.daily, "daily offer");
  engine::Ref<DailyChallenge> d = daily.ref<DailyChallenge>();
  const Vec2 size = place.size;
  Placement shadow = place;
  shadow.position.y -= 14;
  shadow.size += Vec2(12, 12);
  UiPicture(s, menu, "DailyButtonShadow", shadow, engine::Color{0, 0, 0, 0.28f},
            art::Panel(shadow.size, kCardRadius + 6));
  auto& button = UiButton(s, menu, "DailyButton", place, "", kCard, art::Panel(size, kCardRadius), [d] {
    if (d) d->PopUpAnim(true);
  });
  Transform& card = button.transform();

  auto& badge = UiPicture(s, card, "Badge", FromLeft(110, 0, {156, 156}), kGold, art::Disc());
  UiPicture(s, badge.transform(), "Calendar", Centre({0, 2}, {88, 88}), kCardDeep, b.content.calendarSprite);
  UiLabel(s, card, "Title", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {220, 52}, {520, 70}}, "DAILY CHALLENGE", kTypeLabel,
          kInk, TextAlign::Left, true);

  // The play row: the face and the label turn grey while the offer is taken.
  auto& face = UiPicture(s, card, "PlayButtonImage2", FromLeft(258, -52, {76, 76}), engine::Color::White(),
                         daily_art::PlayFace({76, 76}));
  UiPicture(s, face.transform(), "Play", Centre({2, 3}, {40, 40}), kInk, art::IconSprite(art::Icon::Play));
  auto& label = UiLabel(s, card, "PlayButtonText2", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {314, -52}, {330, 70}},
                        "PLAY TODAY", kTypeBody, engine::Color::White(), TextAlign::Left, true);

  auto& fresh = UiPicture(s, card, "NotImage", FromRight(-100, -52, {140, 64}), kCoral, art::Panel({140, 64}, 32));
  UiLabel(s, fresh.transform(), "New", Placement::Fill(), "NEW", kTypeSmall, kInk, TextAlign::Center, true);
  fresh.gameObject().SetActive(false);

  engine::GameObject& lock = BuildLock(s, card, daily, b.content);

  // Reachable whatever the offer's state: a player who just won wants to see the day marked.
  engine::Ref<ScreenOwner> screens = b.screens.ref<ScreenOwner>();
  auto& calendarButton = UiButton(s, card, "CalendarButton", FromRight(-80, 52, {100, 100}), "", kCardDeep,
                                  art::Panel({100, 100}, 30), [screens] {
                                    if (screens) screens->OpenPopup(kCalendarPopUp);
                                  });
  UiPicture(s, calendarButton.transform(), "Icon", Centre({0, 0}, {66, 66}), kGold, b.content.calendarSprite);

  daily.PlayButtonImage2 = face.gameObject().ref();
  daily.PlayButtonText2 = label.gameObject().ref();
  daily.NotImage = fresh.gameObject().ref();
  daily.CloseImage = lock.ref();
}

}  // namespace game
